// vanfont's command line, run as the real program: help and version, bad
// usage (status 2), import, export and listing of real and damaged files
// (status 1 for a bad file), and the outputs read back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/run_program.h"
#include "tests/support/tdf_bytes.h"
#include "tests/support/temp_dir.h"
#include "vanfont/font/tdf_import.h"
#include "vanfont/font/tdf_reader.h"

namespace {

// The trailing slash lets the tests append a bare sample name. This constant must stay above
// kBundle, whose initialiser reads it: constants in one source file are initialised from top to
// bottom.
const std::string kSamples = CorpusPath("tdf").string() + "/";
const std::string kBundle = kSamples + "sadconsole__TDFONTS0.TDF";

// The program's own path goes in front as the first argument, so callers pass just what a user
// would type after the name. With the default `cwd` the options carry an empty folder name.
RunResult RunVanFont(const std::vector<std::string>& parameters, const std::string& cwd = "") {
  std::vector<std::string> argv = {VANFONT_BINARY};
  argv.insert(argv.end(), parameters.begin(), parameters.end());
  RunOptions options;
  options.cwd = cwd;
  return RunProgram(argv, options);
}

// Probes the bundle alone. The tests that read ABBADON.TDF rely on this answer too, so both
// samples have to be present together.
bool SamplesPresent() { return FileExists(kBundle); }

TEST(VanFontCommandLine, HelpVersionAndBadUsage) {
  RunResult help = RunVanFont({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // Searching backwards from position 0 can match at position 0 only, so this is a starts-with
  // test; a usage line further down would give npos and fail.
  EXPECT_EQ(help.out.rfind("Usage: vanfont [FONT [--font N] [--outline S]]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--list FILE..."), std::string::npos);
  EXPECT_EQ(help.err, "");

  RunResult version = RunVanFont({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "vanfont 1.0.0\n");

  // One name where --import needs two. The complaint goes to the error stream in full and standard
  // output stays empty.
  RunResult bad = RunVanFont({"--import", "only-one.TDF"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "vanfont: two files needed: IN and OUT\nTry 'vanfont --help' for more information.\n");
}

TEST(VanFontCommandLine, ListShowsEveryFont) {
  if (!SamplesPresent()) GTEST_SKIP() << "no TDF samples";
  TempDir dir;
  RunResult result = RunVanFont({"--list", kBundle, kSamples + "sadconsole__ABBADON.TDF"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> lines = Lines(result.out);
  // Fourteen lines are a path and 11 fonts for the bundle, then a path and 1 font for the second
  // file: 1 + 11 + 1 + 1. The assertion ends the test on any other count, which keeps the fixed
  // indexes below in range.
  ASSERT_EQ(lines.size(), 14u) << result.out;
  EXPECT_EQ(lines[0], kBundle);
  EXPECT_EQ(lines[1],
            "  1  Outline              outline  spacing 2  height  6  "
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
  EXPECT_EQ(lines[8],
            "  8  ColorRounded         colour   spacing 2  height  7  "
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
  EXPECT_EQ(lines[12], kSamples + "sadconsole__ABBADON.TDF");
  // Each character without a glyph is listed as a dot, here all ten digits. The import test below
  // gets the same gap as a message.
  EXPECT_EQ(lines[13],
            "  1  Abbadon              colour   spacing 2  height  9  "
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ ..........");
  EXPECT_EQ(result.err, "");
}

TEST(VanFontCommandLine, BadFilesAreStatusOne) {
  TempDir dir;
  std::string text = dir.WriteFile("NOTES.TXT", "just text");
  // A file id with nothing after it is enough to pass as a TDF file, so this one gets as far as
  // "no font in the file", while the plain text is turned away earlier.
  std::string empty = dir.WriteFile("EMPTY.TDF", TdfFileId());
  struct Row {
    const char* name;
    std::vector<std::string> parameters;
    // The whole expected error output, line end included, not just a part of it.
    std::string err;
  };
  // The same text file draws two different messages: --import takes TDF alone and says so, while
  // --list, --export and a plain open accept both kinds and name both.
  const Row rows[] = {
      {"list of a missing file",
       {"--list", dir / "NONE.TDF"},
       "vanfont: " + (dir / "NONE.TDF") + ": No such file or directory\n"},
      {"list of a text file",
       {"--list", text},
       "vanfont: " + text + ": not a font file (.VFT or .TDF)\n"},
      {"import of a bundle without fonts",
       {"--import", empty, dir / "OUT.VFT"},
       "vanfont: " + empty + ": no font in the file\n"},
      {"import of a text file",
       {"--import", text, dir / "OUT.VFT"},
       "vanfont: " + text + ": not a TDF font file\n"},
      {"export of a short file",
       {"--export", text, dir / "OUT.TDF"},
       "vanfont: " + text + ": not a font file (.VFT or .TDF)\n"},
      {"open of a text file", {text}, "vanfont: " + text + ": not a font file (.VFT or .TDF)\n"},
      {"import of a folder",
       {"--import", dir.Path(), dir / "OUT.VFT"},
       "vanfont: " + dir.Path() + ": Is a directory\n"},
      {"import of a missing file",
       {"--import", dir / "NONE.TDF", dir / "OUT.VFT"},
       "vanfont: " + (dir / "NONE.TDF") + ": No such file or directory\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunResult result = RunVanFont(row.parameters);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, row.err);
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << "the editor never starts";
  }
  // The failing rows share these two output names, so one look after the loop shows that none of
  // them left a file behind.
  EXPECT_FALSE(FileExists(dir / "OUT.VFT"));
  EXPECT_FALSE(FileExists(dir / "OUT.TDF"));
}

TEST(VanFontCommandLine, ImportThenExportThenListTheResult) {
  if (!SamplesPresent()) GTEST_SKIP() << "no TDF samples";
  TempDir dir;
  RunResult imported =
      RunVanFont({"--import", kBundle, "--font", "2", "--outline", "5", dir / "BIGOUT.VFT"});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(imported.out, "");

  // The file holds what the import gives in process.
  TdfReadResult read = ReadTdfFile(kBundle);
  std::vector<std::string> report;
  // Font numbers on the command line count from 1 and the vector from 0, so --font 2 is at(1),
  // while the description takes the 2 itself. The 5 has to match the --outline value above.
  FontRecord expected =
      ImportTdfFont(read.bundle.fonts.at(1), TdfImportDescription(kBundle, 2), 5, report);
  // Compares the raw bytes of the record in memory with the file, so the file must be exactly one
  // FontRecord, with nothing before or after it.
  EXPECT_EQ(ReadWholeFile(dir / "BIGOUT.VFT"),
            std::string(reinterpret_cast<const char*>(&expected), sizeof expected));

  RunResult exported = RunVanFont({"--export", dir / "BIGOUT.VFT", dir / "BIGOUT.TDF"});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  RunResult listed = RunVanFont({"--list", dir / "BIGOUT.TDF", dir / "BIGOUT.VFT"});
  EXPECT_EQ(listed.exitCode, 0) << listed.err;
  std::vector<std::string> lines = Lines(listed.out);
  // Two files with one font each give path, font, path, font, so the font lines are 1 and 3. They
  // differ in the kind column alone: block for the TDF, vft for the record.
  ASSERT_EQ(lines.size(), 4u) << listed.out;
  // Height 9: the descender rows below the 8 rows the bundle declares are rows now.
  EXPECT_EQ(lines[1],
            "  1  BigOutline           block    spacing 1  height  9  "
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
  EXPECT_EQ(lines[3],
            "  1  BigOutline           vft      spacing 1  height  9  "
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
}

TEST(VanFontCommandLine, ImportReportsLossesAndKeepsTheRest) {
  if (!SamplesPresent()) GTEST_SKIP() << "no TDF samples";
  TempDir dir;
  std::string in = kSamples + "sadconsole__ABBADON.TDF";
  RunResult result = RunVanFont({"--import", in, dir / "ABBADON.VFT"});
  // Losses are messages, not failures: the status stays 0 although the error stream has two lines,
  // in this order.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "vanfont: " + in + ": no glyph for 0123456789\n" + "vanfont: " + in +
                            ": colours dropped: the font keeps the characters\n");
  EXPECT_EQ(ReadWholeFile(dir / "ABBADON.VFT").size(), kFontRecordSize);

  // The sample holds a single font, so 2 is the first number out of range.
  RunResult missing = RunVanFont({"--import", in, "--font", "2", dir / "X.VFT"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "vanfont: " + in + ": no font 2 (the file holds 1)\n");

  RunResult unwritable = RunVanFont({"--import", in, dir / "no/such/folder/X.VFT"});
  EXPECT_EQ(unwritable.exitCode, 1);
  // Just the start is compared, up to and including the path; what follows it is left open.
  EXPECT_EQ(unwritable.err.rfind("vanfont: cannot write " + (dir / "no/such/folder/X.VFT"), 0), 0u)
      << unwritable.err;
}

TEST(VanFontCommandLine, ExportReplacesAFileWholeAndKeepsItsMode) {
  if (!SamplesPresent()) GTEST_SKIP() << "no TDF samples";
  TempDir dir;
  // An assertion, because the export below has nothing to read without this file.
  ASSERT_EQ(RunVanFont({"--import", kBundle, "--font", "4", dir / "MEDIUM.VFT"}).exitCode, 0);
  // The old file is long filler, so bytes of it that outlived a shorter export would stand behind
  // the font data. Its mode 0640 is set here to be found again after the export.
  std::string out = dir.WriteFile("MEDIUM.TDF", std::string(50000, 'x'), 0640);
  RunResult result = RunVanFont({"--export", dir / "MEDIUM.VFT", out});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(FileMode(out), 0640);
  TdfReadResult read = ReadTdfFile(out);
  EXPECT_EQ(read.error, "");
  // No error, no warnings and exactly one font together show that the output reads as a complete
  // bundle of its own.
  EXPECT_TRUE(read.bundle.warnings.empty());
  ASSERT_EQ(read.bundle.fonts.size(), 1u);
  EXPECT_EQ(read.bundle.fonts[0].name, "Medium");
}

}  // namespace
