// vanbanner run in process (streams in memory) and as a program: usage and
// exit statuses, the default font's letters, standard input, warnings,
// colours, and banners written into screen files that the readers read back.
#include "banner/banner_program.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/screen_formats.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks what a banner run prints, warns and returns. Most tests go through RunInProcess, which
// builds a BannerContext over string streams, calls RunBanner and hands back the exit code with
// both outputs as text. The last test starts the built binary instead, since the choice of colour
// from the environment happens outside that context. File tests go one step further: they read the
// written screen back with FindScreenFormat or pass it to vfor and compare cells. Expected letters
// come from the sample fonts in the source tree, so a change to HALFBLOK changes kHiBanner and the
// column numbers too.
const std::string kSampleFonts = VFOR_SOURCE_DIR "/samples/fonts";

// "HI" in the default font, as plain text.
const std::string kHiBanner =
    "█   █ ▀█▀\n"
    "█▄▄▄█  █\n"
    "█   █  █\n"
    "▀   ▀ ▀▀▀\n";

struct InProcessRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Null for the path list, the data folder and the home folder keeps fonts installed on the
// developer's machine out of the search, and the installed folder is one that should not exist, so
// fonts are found in the samples. Colour is off unless a test asks for it, as the streams are no
// terminal.
InProcessRun RunInProcess(const std::vector<std::string>& arguments, const std::string& input = "",
                          bool colour = false) {
  std::istringstream in(input);
  std::ostringstream out, err;
  BannerContext context{in, out, err};
  context.colour = colour;
  context.places = MakeFontSearchPlaces(nullptr, nullptr, nullptr, "/nonexistent", kSampleFonts);
  context.defaultFont = "HALFBLOK";
  int code = RunBanner(arguments, context);
  return {code, out.str(), err.str()};
}

TEST(BannerProgramTest, UsageErrorsExitTwoWithTheProgramsName) {
  // Each row breaks one rule of the command line: "8O" ends in the letter O and so is no number,
  // "-f" lacks its value, "--help=1" gives a value to an option without one, and "-w=5" uses the
  // equals sign that long options take. "--outline" with 19 appears in both spellings, so both
  // must reach the same range check.
  const std::vector<std::string> cases[] = {
      {"-w", "0", "X"},
      {"-w", "8O", "X"},
      {"--bogus"},
      {"-f"},
      {"--outline", "19"},
      {"--font", "0"},
      {"--colour", "16"},
      {"--colour", "7/8"},
      {"--format", "A"},
      {"-o", "x.png", "HI"},
      {"-o", "x", "--format", "Q"},
      {"--help=1"},
      {"--outline=19"},
      {"-w=5"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    // Some rows hold a single argument, so the second is read only after the size is checked.
    SCOPED_TRACE(arguments[0] + " " + (arguments.size() > 1 ? arguments[1] : ""));
    InProcessRun run = RunInProcess(arguments);
    EXPECT_EQ(run.exitCode, 2);
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "begins with"; text further on in the message is left open.
    EXPECT_EQ(run.err.rfind("vanbanner: ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(BannerProgramTest, HelpAndVersion) {
  InProcessRun help = RunInProcess({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: vanbanner [OPTION]... [TEXT]...\n", 0), 0u);
  InProcessRun version = RunInProcess({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "vanbanner 1.0.0\n");
}

TEST(BannerProgramTest, BadFontsExitOne) {
  TempDir dir;
  std::string junk = dir.WriteFile("JUNK.VFT", "not a font");
  // The length 20 counts the 18 characters of the signature text and the control byte on either
  // side, and leaves out the literal's closing zero. The file thus has a signature with no font
  // behind it.
  std::string tdfHeaderOnly =
      dir.WriteFile("EMPTY.TDF", std::string("\x13TheDraw FONTS file\x1a", 20));
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"-f", "NOSUCH", "HI"}, "vanbanner: font not found: NOSUCH\n"},
      {{"-f", junk, "HI"}, "vanbanner: " + junk + ": not a font file (neither .VFT nor .TDF)\n"},
      {{"-f", "HALFBLOK", "--font", "2", "HI"},
       "vanbanner: " + kSampleFonts + "/HALFBLOK.VFT: has 1 font, not 2\n"},
  };
  for (const Case& row : cases) {
    // Element 1 is the font name or path in each row, which tells the rows apart in a failure.
    SCOPED_TRACE(row.arguments[1]);
    InProcessRun run = RunInProcess(row.arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "");
  }
  // This run stands outside the table because it pins just the start of the message, the program
  // and file name, and not the reason that follows.
  InProcessRun empty = RunInProcess({"-f", tdfHeaderOnly, "HI"});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.err.rfind("vanbanner: " + tdfHeaderOnly + ": ", 0), 0u) << empty.err;
}

TEST(BannerProgramTest, ArgumentsAreOneBannerInTheDefaultFont) {
  InProcessRun run = RunInProcess({"H", "I"});  // joined by a space
  EXPECT_EQ(run.exitCode, 0);
  // The font draws small letters like capitals, so "hi" must give the same rows as "HI".
  InProcessRun joined = RunInProcess({"hi"});
  EXPECT_EQ(joined.out, kHiBanner);
  // The space widens the gap between the letters from one column to four, which makes the row 12
  // columns wide instead of 9. Comparing the first row is enough to show the two arguments were
  // joined.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "█   █    ▀█▀");
}

TEST(BannerProgramTest, EachInputLineIsABannerAndAMissingCharacterIsWarnedOnce) {
  // Four lines in one input: the first ends in CR LF and loses its '~', the second has nothing
  // left to draw, the third is empty, and the last has no line end. Two banners must come out with
  // no blank rows between them, and the second '~' must not warn again.
  InProcessRun run = RunInProcess({}, "H~I\r\n~\n\nHI");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kHiBanner + kHiBanner);
  EXPECT_EQ(run.err, "vanbanner: the font has no '~', left out\n");
  // The two bytes are one letter in UTF-8, but the font is looked up byte by byte, so there are
  // two warnings, and bytes outside ASCII are named in hexadecimal.
  InProcessRun bytes = RunInProcess({"H\xC3\xA9"});
  EXPECT_EQ(bytes.err,
            "vanbanner: the font has no character 0xC3, left out\n"
            "vanbanner: the font has no character 0xA9, left out\n");
}

TEST(BannerProgramTest, ColourOnlyWhereAllowedAndGiven) {
  EXPECT_EQ(RunInProcess({"--colour", "14/1", "I"}).out.find('\x1b'), std::string::npos);
  EXPECT_EQ(RunInProcess({"I"}, "", true).out.find('\x1b'),
            std::string::npos);  // the font has none
  std::string coloured = RunInProcess({"--colour", "14/1", "I"}, "", true).out;
  // Colour 14 is bright 6 in DOS order, which is ANSI 3 and so 93; background 1 is blue, ANSI 4
  // and so 44. The row resets at its end, before the line feed, so the colour does not run on into
  // the terminal.
  EXPECT_EQ(coloured.substr(0, coloured.find('\n')), "\x1b[0;93;44m▀█▀\x1b[0m");
  EXPECT_EQ(RunInProcess({"--colour=14/1", "I"}, "", true).out, coloured);
  // In code page 437 the upper half block is DF and the full block DB, one byte each, so three
  // cells and the line feed make four bytes.
  EXPECT_EQ(RunInProcess({"--cp437", "I"}).out.substr(0, 4), "\xDF\xDB\xDF\n");
}

TEST(BannerProgramTest, ScreenFileReadBackShowsTheBanner) {
  TempDir dir;
  std::string file = dir / "x.ans";
  InProcessRun run = RunInProcess({"-o", file, "-c", "--colour", "14/1", "HI"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  FindScreenFormat('A')->readFile(file, screen);
  // "HI" is 9 columns wide: centred in 80 it starts at column 36.
  EXPECT_EQ(CellAt(screen, 35, 1), ScreenCell{});
  // Character 219 is the full block, the top of the left stroke of H, in the colours given on the
  // command line.
  EXPECT_EQ(CellAt(screen, 36, 1), (ScreenCell{14, 1, 219}));
  // The hole inside the H stays a default cell: the background of 14/1 colours drawn cells and
  // does not fill the transparent ones.
  EXPECT_EQ(CellAt(screen, 37, 1), ScreenCell{});
  // Character 223 is the upper half block that ends the stroke in the banner's fourth and last
  // row; row 5 must be untouched.
  EXPECT_EQ(CellAt(screen, 36, 4), (ScreenCell{14, 1, 223}));
  EXPECT_EQ(CellAt(screen, 36, 5), ScreenCell{});

  // The same file is then shown by vfor; the 35 leading spaces are the columns before column 36.
  RunResult shown = RunVfor({"-v", file, "A"});
  EXPECT_NE(shown.out.find("                                   █   █ ▀█▀\n"
                           "                                   █▄▄▄█  █\n"),
            std::string::npos)
      << shown.out;
}

TEST(BannerProgramTest, ScreenFileFormatFromExtensionOrOption) {
  TempDir dir;
  ASSERT_EQ(RunInProcess({"-o", dir / "a.txt", "I"}).exitCode, 0);
  // A text screen file has code page 437 bytes and CR LF line ends, unlike the plain line feed
  // that --cp437 gives on standard output.
  EXPECT_EQ(ReadWholeFile(dir / "a.txt").substr(0, 4), "\xDF\xDB\xDF\r");
  // The extension .out names no format, so the option has to supply it, and a small letter is
  // accepted.
  ASSERT_EQ(RunInProcess({"-o", dir / "b.out", "--format", "t", "I"}).exitCode, 0);
  EXPECT_EQ(ReadWholeFile(dir / "b.out"), ReadWholeFile(dir / "a.txt"));
  InProcessRun failed = RunInProcess({"-o", dir / "no/such/folder.ans", "I"});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.err, "vanbanner: " + dir / "no/such/folder.ans" + ": Output Path Not Found!\n");
}

TEST(BannerProgramTest, TooLongABannerIsCutToTheScreenWithAWarning) {
  TempDir dir;
  std::string lines;
  for (int i = 0; i < 13; ++i) lines += "HI\n";  // 13 banners of 4 rows: 52 rows
  InProcessRun run = RunInProcess({"-o", dir / "x.ans"}, lines);
  EXPECT_EQ(run.exitCode, 0);
  // Twelve banners would fill 48 rows and fit into 50; the thirteenth passes the edge. Cutting is
  // a warning and not a failure, so the exit status stays 0.
  EXPECT_EQ(run.err, "vanbanner: the banner is cut to the 80x50 screen\n");
}

TEST(BannerProgramTest, TheProgramHonoursNoColorAndForceColor) {
  const std::string binary = VANBANNER_BINARY;
  RunResult plain = RunProgram({binary, "HI"});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.out, kHiBanner);
  RunOptions force;
  force.env = {"FORCE_COLOR=1"};
  // A colour without a background gets black, hence the 40 after 91 for bright red.
  EXPECT_NE(RunProgram({binary, "--colour", "12", "HI"}, force).out.find("\x1b[0;91;40m"),
            std::string::npos);
  // With both variables set NO_COLOR wins, and the output is the plain banner again although a
  // colour was asked for.
  force.env.push_back("NO_COLOR=1");
  EXPECT_EQ(RunProgram({binary, "--colour", "12", "HI"}, force).out, kHiBanner);
  RunResult usage = RunProgram({binary, "-w"});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_EQ(usage.err, "vanbanner: -w needs a value\nTry 'vanbanner --help'.\n");
}

}  // namespace
