// Black-box runs of build/vfor. Standard output is a pipe, so what the program
// left on its console arrives as plain text: the help screen, then the status
// line. Runs go as an unprivileged user when the tests run as root, so that
// file permissions mean what they mean to a user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/expected_help_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the program in scratch folders and judges it by its exit code, its two output streams and
// the files it leaves behind. Most runs go through ExpectStatusScreen, which compares the whole of
// standard output, so a stray line anywhere fails the test. In() gives the usual run options, and
// tests that need another folder, environment or user change them or build their own. Piped lines
// carry no trailing blanks, so expected lines are trimmed here before they are compared.
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The help screen, then "STATUS: " + message in 80-column lines, and nothing else.
void ExpectStatusScreen(const RunResult& result, const std::string& message) {
  // Refusals and failed saves exit with 0 just as a conversion does, so only the message tells
  // them apart.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  std::vector<std::string> expected;
  for (const ExpectedHelpLine& line : kExpectedHelpScreen) expected.push_back(TrimRight(line.text));
  std::string status = "STATUS: " + message;
  // The split counts bytes, not columns, so a message with UTF-8 characters has to fit in one line
  // here: the glyph names below come to 65 bytes with the prefix.
  for (size_t start = 0; start < status.size(); start += 80)
    expected.push_back(TrimRight(status.substr(start, 80)));
  EXPECT_EQ(Lines(result.out), expected);
}

// Relative names in the parameters resolve inside dir, which has to outlive the run. Callers get
// their own copy of the options to change.
RunOptions In(const TempDir& dir) {
  RunOptions options;
  options.cwd = dir.Path();
  options.unprivileged = true;
  return options;
}

TEST(VforProgram, EveryRefusalUnderTheHelpScreen) {
  TempDir dir;
  dir.WriteFile("in.txt", "text\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> parameters;
    const char* message;
  };
  // The rows also pin the order of the checks: an unknown switch is reported with a parameter
  // count that some valid switch accepts, and "/V" gets as far as the format check, so its first
  // character and its case did not matter. View takes 3 parameters, save 4 and convert 5. A bad
  // format letter has one message for view and save and another for convert.
  const Case cases[] = {
      {"no parameters", {}, "Not Enough Parameters Specified!"},
      {"one parameter", {"-c"}, "Not Enough Parameters Specified!"},
      {"unknown switch letter", {"-x", "in.txt", "T"}, "Unknown Command Switch Specified!"},
      {"switch of one character", {"-", "in.txt", "T"}, "Unknown Command Switch Specified!"},
      {"switch of three characters", {"-vv", "in.txt", "T"}, "Unknown Command Switch Specified!"},
      {"empty switch", {"", "in.txt"}, "Unknown Command Switch Specified!"},
      {"view with 4 parameters", {"-v", "in.txt", "T", "x"}, "Too Many Parameters Specified!"},
      {"convert with 6 parameters",
       {"-c", "in.txt", "T", "o", "T", "x"},
       "Too Many Parameters Specified!"},
      {"convert with 4 parameters",
       {"-c", "in.txt", "T", "o"},
       "Incorrect Number of Parameters Specified!"},
      {"save with 3 parameters",
       {"-p", "in.txt", "T"},
       "Incorrect Number of Parameters Specified!"},
      {"view with format x", {"-v", "in.txt", "x"}, "File Format Type Incorrectly Specified!"},
      {"any first character and a capital V",
       {"/V", "in.txt", "x"},
       "File Format Type Incorrectly Specified!"},
      {"save with an empty format",
       {"-p", "in.txt", "", "o.pas"},
       "File Format Type Incorrectly Specified!"},
      {"convert to format q",
       {"-c", "in.txt", "T", "out.txt", "q"},
       "Input/Output Format(s) Not Supported!"},
      {"convert from format z",
       {"-c", "in.txt", "z", "out.txt", "T"},
       "Input/Output Format(s) Not Supported!"},
      {"view of a missing file", {"-v", "missing.txt", "T"}, "Input File Could Not Be Found!"},
      {"save of a missing file",
       {"-p", "missing.txt", "t", "o.pas"},
       "Input File Could Not Be Found!"},
      {"convert of a missing file",
       {"-c", "missing.txt", "T", "out.txt", "T"},
       "Input File Could Not Be Found!"},
      {"a folder is not an input file",
       {"-c", ".", "T", "out.txt", "T"},
       "Input File Could Not Be Found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectStatusScreen(RunVfor(c.parameters, In(dir)), c.message);
    // All rows share one folder, so an output left by any refusal would show up here.
    EXPECT_FALSE(FileExists(dir / "out.txt"));
    EXPECT_FALSE(FileExists(dir / "o.pas"));
  }
}

TEST(VforProgram, ColourOnlyWhenAsked) {
  TempDir dir;
  RunOptions options = In(dir);
  options.env = {"FORCE_COLOR=1"};
  std::vector<std::string> lines = Lines(RunVfor({}, options).out);
  // 19 help lines and one status line; stopping here keeps the indexing below in range.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[19], "\x1b[0;91;40mSTATUS: Not Enough Parameters Specified!\x1b[0m");
  // The escape sequence takes 10 bytes and the corner 3 in UTF-8, hence 13.
  EXPECT_EQ(lines[0].substr(0, 13), "\x1b[0;90;47m\u250c");  // dark grey corner on light grey

  // With both variables set, NO_COLOR wins and the output is plain again.
  options.env = {"FORCE_COLOR=1", "NO_COLOR=1"};
  ExpectStatusScreen(RunVfor({}, options), "Not Enough Parameters Specified!");
}

TEST(VforProgram, TextToTextConversions) {
  std::string sixtyLines, fiftyLines;
  for (int i = 1; i <= 60; ++i) {
    std::string line = "line " + std::to_string(i);
    sixtyLines += line + "\r\n";
    // The line end goes before each line but the first, because the converted text has none after
    // its last line.
    if (i <= 50) fiftyLines += (i > 1 ? "\r\n" : "") + line;
  }
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  };
  // Every expected text lacks a final line end, even where the input has one. Three runs of 30
  // characters split by bare carriage returns make one row of 90, cut at 80, so only 20 of the
  // last run remain. The Ctrl-Z literal is split because the hex escape would otherwise swallow
  // the "a" of "after", and the last row gives its length because a zero byte would end the string
  // early.
  const Case cases[] = {
      {"trailing blanks go, leading ones stay", "ab   \r\n  cd  \r\n", "ab\r\n  cd"},
      {"an empty file gives one space", "", " "},
      {"empty lines are one space, empty end dropped", "a\r\n\r\n\r\nb\r\n\r\n\r\n",
       "a\r\n \r\n \r\nb"},
      {"bare line feeds", "a\nb\n", "a\r\nb"},
      {"60 lines keep the first 50", sixtyLines, fiftyLines},
      {"a line of 100 is cut at 80", std::string(100, 'x') + "\r\nnext",
       std::string(80, 'x') + "\r\nnext"},
      {"Ctrl-Z ends the input",
       "before\r\nhalf\x1a"
       "after\r\nmore",
       "before\r\nhalf"},
      {"bare carriage returns put everything in row 1",
       std::string(30, 'a') + "\r" + std::string(30, 'b') + "\r" + std::string(30, 'c') + "\r",
       std::string(30, 'a') + std::string(30, 'b') + std::string(20, 'c')},
      {"control and high bytes pass unchanged", std::string("\x01\t\x0c\xdb\xff\0z", 7),
       std::string("\x01\t\x0c\xdb\xff\0z", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row, so an out.txt from an earlier row cannot pass for this one's
    // result.
    TempDir dir;
    dir.WriteFile("in.txt", c.input);
    ExpectStatusScreen(RunVfor({"-c", "in.txt", "T", "out.txt", "T"}, In(dir)),
                       "in.txt converted to out.txt");
    EXPECT_EQ(ReadWholeFile(dir / "out.txt"), c.expected);
  }
}

TEST(VforProgram, LettersInEitherCaseAndWholeWords) {
  // Between them the two rounds cover both cases of the switch letter, a dash and a slash before
  // it, and formats given as a letter or as a word in mixed case.
  for (const std::vector<std::string>& parameters :
       {std::vector<std::string>{"-C", "in.txt", "text", "out.txt", "t"},
        std::vector<std::string>{"/c", "in.txt", "Txt", "out.txt", "TEXT"}}) {
    SCOPED_TRACE(parameters[0] + " " + parameters[2] + " " + parameters[4]);
    TempDir dir;
    dir.WriteFile("in.txt", "hello");
    ExpectStatusScreen(RunVfor(parameters, In(dir)), "in.txt converted to out.txt");
    EXPECT_EQ(ReadWholeFile(dir / "out.txt"), "hello");
  }
}

// Names are used whole (a cut at 79 characters would name another file), and
// a status line longer than line 20 goes on in line 21.
TEST(VforProgram, LongNamesAndAStatusLineOverTwoLines) {
  TempDir dir;
  const std::string in = std::string(90, 'i') + ".txt";
  const std::string out = std::string(90, 'o') + ".txt";
  dir.WriteFile(in, "long");
  RunResult result = RunVfor({"-c", in, "T", out, "T"}, In(dir));
  ExpectStatusScreen(result, in + " converted to " + out);
  std::vector<std::string> lines = Lines(result.out);
  // The status text has 8 + 94 + 14 + 94 = 210 characters, which makes lines of 80, 80 and 50
  // after the 19 help lines.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[19], "STATUS: " + std::string(72, 'i'));
  EXPECT_EQ(lines[20], std::string(18, 'i') + ".txt converted to " + std::string(44, 'o'));
  EXPECT_EQ(lines[21], std::string(46, 'o') + ".txt");
  EXPECT_EQ(ReadWholeFile(dir / out), "long");
  EXPECT_FALSE(FileExists(dir / out.substr(0, 79)));
}

// Names reach the console as glyphs: backspaces cannot hide a name, and UTF-8
// names show their characters.
TEST(VforProgram, NamesOnTheStatusLineAsGlyphs) {
  TempDir dir;
  // On a terminal that obeyed them, the eight backspaces would put EVIL over the start of
  // "good.txt". Each must come out as U+25D8 instead, the code page 437 glyph for byte 8.
  const std::string hiding = "good.txt\b\b\b\b\b\b\b\bEVIL";
  dir.WriteFile(hiding, "a");
  dir.WriteFile("\u00e9cran.txt", "b");
  ExpectStatusScreen(
      RunVfor({"-c", hiding, "T", "out.txt", "T"}, In(dir)),
      "good.txt\u25D8\u25D8\u25D8\u25D8\u25D8\u25D8\u25D8\u25D8EVIL converted to out.txt");
  // The accented letter has to survive the way to the console and back to UTF-8, and the output
  // name on disk must keep its UTF-8 bytes.
  ExpectStatusScreen(RunVfor({"-c", "\u00e9cran.txt", "T", "sortie \u00e9.txt", "T"}, In(dir)),
                     "\u00e9cran.txt converted to sortie \u00e9.txt");
  EXPECT_EQ(ReadWholeFile(dir / "sortie \u00e9.txt"), "b");
}

// The progress lines name the input as glyphs too: a VBBS input that cannot be
// read halts with them still on the console.
TEST(VforProgram, ProgressLinesShowTheNameAsGlyphs) {
  // Root can read a file whatever its mode, so the load would not fail.
  if (!CanRunUnprivileged())
    GTEST_SKIP() << "runs as root and cannot switch to an unprivileged user";
  TempDir dir;
  const std::string name = "m\rx\u00e9.mnu";
  dir.WriteFile(name, "menu", 0);
  RunResult result = RunVfor({"-c", name, "M", "out.txt", "T"}, In(dir));
  EXPECT_NE(result.exitCode, 0);
  // The carriage return shows as U+266A, its code page 437 glyph. The comparison is exact, so no
  // help screen or status line may follow the halt.
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{"Searching for m\u266Ax\u00e9.mnu...",
                                                         "loading m\u266Ax\u00e9.mnu..."}));
}

TEST(VforProgram, InputFoundOnlyThroughPath) {
  TempDir dir;
  dir.MakeDir("work");
  dir.MakeDir("work/screen.txt");  // a folder of that name here does not count
  dir.MakeDir("empty");
  dir.WriteFile("shelf/screen.txt", "from the shelf  \r\n");
  RunOptions options = In(dir);
  options.cwd = dir / "work";
  // The first folder on PATH has no such file, so the search has to go on to the second.
  options.env = {"PATH=" + (dir / "empty") + ":" + (dir / "shelf")};
  ExpectStatusScreen(RunVfor({"-c", "screen.txt", "T", "out.txt", "T"}, options),
                     "screen.txt converted to out.txt");
  // The output lands in the current folder, not beside the input that PATH led to.
  EXPECT_EQ(ReadWholeFile(dir / "work/out.txt"), "from the shelf");

  // With no match on PATH, only the folder named screen.txt is left, and it must not be taken for
  // the input.
  options.env = {"PATH=" + (dir / "empty")};
  ExpectStatusScreen(RunVfor({"-c", "screen.txt", "T", "out.txt", "T"}, options),
                     "Input File Could Not Be Found!");
}

TEST(VforProgram, OutputFileProtocol) {
  TempDir dir;
  dir.WriteFile("in.txt", "new");
  // The read-only mode belongs to the file alone; its folder stays writable, and the conversion is
  // expected to succeed.
  dir.WriteFile("locked.txt", "old", 0444);
  ExpectStatusScreen(RunVfor({"-c", "in.txt", "T", "locked.txt", "T"}, In(dir)),
                     "in.txt converted to locked.txt");
  EXPECT_EQ(ReadWholeFile(dir / "locked.txt"), "new");
  EXPECT_EQ(FileMode(dir / "locked.txt") & 0222, 0) << "a replaced read-only file stays read-only";

  ExpectStatusScreen(RunVfor({"-c", "in.txt", "T", "fresh.txt", "T"}, In(dir)),
                     "in.txt converted to fresh.txt");
  EXPECT_EQ(ReadWholeFile(dir / "fresh.txt"), "new");
  EXPECT_NE(FileMode(dir / "fresh.txt") & 0200, 0) << "a new file ends writable";
  // The mask can only be read by setting it, so it is put back at once. The run inherits it: with
  // a mask of 022 the new file must have mode 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(FileMode(dir / "fresh.txt"), static_cast<int>(0666 & ~mask)) << "a plain create's mode";
}

TEST(VforProgram, UnreadableInputIsADiskReadErrorAndWritesNothing) {
  if (!CanRunUnprivileged())
    GTEST_SKIP() << "runs as root and cannot switch to an unprivileged user";
  TempDir dir;
  dir.WriteFile("secret.txt", "hidden text", 0);
  dir.WriteFile("kept.txt", "keep me");
  // A text input that cannot be read ends in the status screen with exit code 0, unlike the VBBS
  // input above, which halts.
  ExpectStatusScreen(RunVfor({"-c", "secret.txt", "T", "out.txt", "T"}, In(dir)),
                     "Disk Read Error!");
  EXPECT_FALSE(FileExists(dir / "out.txt"));
  // Once more with an output that already exists: the input has to be read before the output is
  // touched, or the old text would be lost.
  ExpectStatusScreen(RunVfor({"-c", "secret.txt", "T", "kept.txt", "T"}, In(dir)),
                     "Disk Read Error!");
  EXPECT_EQ(ReadWholeFile(dir / "kept.txt"), "keep me");
}

TEST(VforProgram, WriteFailures) {
  TempDir dir;
  dir.WriteFile("in.txt", "text");
  dir.MakeDir("folder");
  // Taken before the runs, so that the check at the end holds whatever mode this system gives the
  // device.
  const int devFullMode = FileMode("/dev/full");
  struct Case {
    const char* name;
    std::string output;
    const char* message;
  };
  // /dev/full can be opened but refuses every write for lack of space, so that row reaches the
  // write itself, while the others fail on the output's path or kind.
  const Case cases[] = {
      {"missing folder", "nowhere/out.txt", "Output Path Not Found!"},
      {"a file used as a folder", "in.txt/out.txt", "Output Path Not Found!"},
      {"a full device", "/dev/full", "Disk Write Error!"},
      {"a folder as the output", "folder", "Access Denied To Save File!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectStatusScreen(RunVfor({"-c", "in.txt", "T", c.output, "T"}, In(dir)), c.message);
  }
  EXPECT_EQ(FileMode("/dev/full"), devFullMode) << "a device's permissions are never touched";
  // The row that uses in.txt as a folder must not have truncated or replaced it.
  EXPECT_EQ(ReadWholeFile(dir / "in.txt"), "text");
}

TEST(VforProgram, AccessDeniedToSave) {
  if (!CanRunUnprivileged())
    GTEST_SKIP() << "runs as root and cannot switch to an unprivileged user";
  TempDir dir;
  dir.WriteFile("in.txt", "text");
  dir.WriteFile("closed/old.txt", "old");
  // Closed only after old.txt is in it, since a folder of mode 0555 takes no new files from an
  // ordinary user.
  dir.MakeDir("closed", 0555);
  ExpectStatusScreen(RunVfor({"-c", "in.txt", "T", "closed/out.txt", "T"}, In(dir)),
                     "Access Denied To Save File!");
  EXPECT_FALSE(FileExists(dir / "closed/out.txt"));
  // A file the user may write is still written where no new file can be made.
  ExpectStatusScreen(RunVfor({"-c", "in.txt", "T", "closed/old.txt", "T"}, In(dir)),
                     "in.txt converted to closed/old.txt");
  // The folder allows neither a new file nor a rename, so the text can only have been written into
  // the existing file.
  EXPECT_EQ(ReadWholeFile(dir / "closed/old.txt"), "text");
}

// A device as the output is written in place: the converted screen reaches
// the pipe before the help screen.
TEST(VforProgram, StandardOutputAsTheOutputFile) {
  TempDir dir;
  dir.WriteFile("in.txt", "piped screen");
  RunOptions options;  // as ourselves: the pipe is ours, nobody may not open it
  options.cwd = dir.Path();
  RunResult result = RunVfor({"-c", "in.txt", "T", "/dev/stdout", "T"}, options);
  // Converted text and help screen share one stream here, so the exact comparison of
  // ExpectStatusScreen does not fit and the parts are checked one by one.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.out.starts_with("piped screen")) << result.out;
  EXPECT_NE(result.out.find("STATUS: in.txt converted to /dev/stdout"), std::string::npos);
}

// The old output survives a full disk, and nothing is left beside it. A
// 64 KiB tmpfs filled up in a mount namespace of its own; the script shows
// what the disk holds afterwards, since the mount ends with the run.
TEST(VforProgram, FullDiskKeepsTheOldOutput) {
  TempDir dir;
  dir.WriteFile("in.txt", "new screen");
  std::string mountPoint = dir.MakeDir("disk");
  // The mount point is passed twice, as $0 and $1: the shift drops $1 and leaves the program with
  // its parameters in "$@", while $0 still names the disk for the listing. The old file is written
  // before the filler takes the remaining space.
  const std::string script =
      "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 97; echo old >\"$1/out.txt\"; "
      "cat /dev/zero >\"$1/filler\" 2>/dev/null; shift; \"$@\"; "
      "echo ---; cat \"$0\"/out.txt; ls -A \"$0\"";
  RunOptions options;
  options.cwd = dir.Path();
  // Mounting needs root: without it, -U and -r make a user namespace in which the caller counts as
  // root.
  options.wrapper = {"unshare", RunningAsRoot() ? "-m" : "-Urm", "sh", "-c", script, mountPoint,
                     mountPoint};
  RunResult result = RunVfor({"-c", "in.txt", "T", mountPoint + "/out.txt", "T"}, options);
  // 97 is the script's own code for a failed mount, which keeps it apart from a result of the
  // program.
  if (result.exitCode == 97 || result.err.find("unshare") != std::string::npos)
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << result.err;
  EXPECT_NE(result.out.find("STATUS: Disk Write Error!"), std::string::npos) << result.out;
  // The exit code is that of ls, so only the text is checked. ls -A lists dot files too, so a
  // leftover temporary file of any name would break the match.
  EXPECT_TRUE(result.out.ends_with("---\nold\nfiller\nout.txt\n")) << result.out;
}

// The current folder's file system decides, wherever the output goes: a tmpfs
// of 16 KiB as the current folder refuses, one of 64 KiB lets the output be
// written elsewhere. Needs a mount namespace of its own.
TEST(VforProgram, FreeSpaceOfTheCurrentFolder) {
  TempDir dir;
  dir.WriteFile("in.txt", "small");
  std::string mountPoint = dir.MakeDir("small-disk");
  // The cd has to come after the mount, or the shell would stay in the folder underneath it. exec
  // makes the program's exit code that of the run.
  const std::string script =
      "mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" || exit 97; cd \"$2\" || exit 97; shift 2; "
      "exec \"$@\"";
  struct Case {
    const char* size;
    std::string message;
  };
  // Names are absolute because the current folder is the small disk, while input and output both
  // lie outside it.
  const Case cases[] = {
      {"16k", "Not Enough DiskSpace To Save File."},
      {"64k", (dir / "in.txt") + " converted to " + (dir / "out.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    RunOptions options;
    options.wrapper = {"unshare", RunningAsRoot() ? "-m" : "-Urm", "sh", "-c", script, "sh", c.size,
                       mountPoint};
    options.unprivileged = true;
    RunResult result = RunVfor({"-c", dir / "in.txt", "T", dir / "out.txt", "T"}, options);
    if (result.exitCode == 97 || result.err.find("unshare") != std::string::npos)
      GTEST_SKIP() << "cannot mount a small tmpfs here: " << result.err;
    ExpectStatusScreen(result, c.message);
  }
  // Only the 64k row can have written this, as the 16k one was refused.
  EXPECT_EQ(ReadWholeFile(dir / "out.txt"), "small");
}

// Real plain text screens: at most 50 lines of at most 80 characters with no
// trailing blanks come out, and converting that output again changes nothing.
TEST(VforProgram, CorpusTextScreensConvertToAFixedPoint) {
  CORPUS_DIR_OR_SKIP(corpus, "txt");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    TempDir dir;
    RunOptions options;
    options.cwd = dir.Path();
    RunResult first = RunVfor({"-c", entry.path().string(), "T", "once.txt", "T"}, options);
    ExpectStatusScreen(first, entry.path().string() + " converted to once.txt");
    std::string once = ReadWholeFile(dir / "once.txt");
    size_t lines = 0;
    // The test is <= so that a final line end, or an empty output, still yields an empty last line
    // for the checks below to reject.
    for (size_t start = 0; start <= once.size(); ++lines) {
      size_t end = once.find("\r\n", start);
      std::string line =
          once.substr(start, end == std::string::npos ? std::string::npos : end - start);
      EXPECT_LE(line.size(), 80u);
      // An empty row is written as a single blank, which is also the one line that may end in a
      // blank.
      EXPECT_FALSE(line.empty());
      EXPECT_TRUE(line == " " || line.back() != ' ') << "trailing blank in line " << lines + 1;
      EXPECT_EQ(line.find_first_of("\n\x1a"), std::string::npos);
      if (end == std::string::npos) break;
      start = end + 2;
    }
    // The break skips the increment, so lines is one short: "a\r\nb" leaves it at 1 for two lines.
    EXPECT_LE(lines + 1, 50u);
    ExpectStatusScreen(RunVfor({"-c", "once.txt", "T", "twice.txt", "T"}, options),
                       "once.txt converted to twice.txt");
    EXPECT_EQ(ReadWholeFile(dir / "twice.txt"), once);
  }
  // An empty corpus folder would otherwise pass without a single conversion.
  EXPECT_GT(files, 0);
}

}  // namespace
