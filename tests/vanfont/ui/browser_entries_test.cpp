// What the browser lists for a directory and how names reach the screen: the
// mask, the order rules (".", "..", roots, directories, files; readdir order
// within each group, so those compare as sets), the files left out, links,
// labels and paths, and names turned into safe glyphs.
#include "vanfont/ui/browser_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory.h"
#include "vanfont/font/font_record.h"

namespace {

// A file of the exact record size is enough to be listed, so spaces serve as content.
const std::string kFontBytes(kFontRecordSize, ' ');

// The kind letter goes in front, D for directories, H for roots and F for font files, so one
// string comparison checks both fields.
std::string KindAndName(const BrowserEntry& entry) {
  return std::string(1, entry.kind) + ":" + entry.name;
}

TEST(BrowserEntries, MaskMatchesLikeDosWithoutCase) {
  struct Row {
    const char* name;
    const char* mask;
    bool matches;
  };
  // A star may stand for nothing, as in ".vft", and may occur more than once; a question mark
  // takes exactly one character, so "?.VFT" rejects BLOCK.VFT. The mask must cover the whole name,
  // which is why "block.vft.bak" fails.
  const Row rows[] = {
      {"BLOCK.VFT", "*.VFT", true},
      {"block.vft", "*.VFT", true},
      {"Block.Vft", "*.VFT", true},
      {".vft", "*.VFT", true},
      {"a.b.vft", "*.VFT", true},
      {"block.vft.bak", "*.VFT", false},
      {"blockvft", "*.VFT", false},
      {"block.vf", "*.VFT", false},
      {"BLOCK.VFT", "B?OCK.*", true},
      {"BLOCK.VFT", "?.VFT", false},
      {"x", "*", true},
      {"", "*", true},
      {"\xc3\xa9.VFT", "*.vft", true},
      {"aXbXc.vft", "a*b*c.VFT", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " ~ " + row.mask);
    EXPECT_EQ(MatchesMask(row.name, row.mask), row.matches);
  }
}

class BrowserListing : public ::testing::Test {
 protected:
  std::vector<BrowserEntry> List(const std::vector<std::string>& roots = {},
                                 const std::string& skipped = "") {
    // The listing is of the current directory, not of temp_, so a test has to enter its folder
    // first. The skipped root is left out of the result.
    return ListEntries(CurrentDirectory(), "*.VFT", roots, skipped);
  }
  TempDir temp_;
};

TEST_F(BrowserListing, OrderAndWhatIsLeftOut) {
  temp_.MakeDir("fonts");
  temp_.MakeDir(".hidden-dir");
  temp_.MakeDir("two words");
  // The name fits the mask, but the entry must appear among the directories and not among the
  // files.
  temp_.MakeDir("dir.vft");
  temp_.WriteFile("BLOCK.VFT", kFontBytes);
  temp_.WriteFile("lower.vft", kFontBytes);
  temp_.WriteFile(".hidden.vft", kFontBytes);
  temp_.WriteFile("readonly.VFT", kFontBytes, 0444);
  // One byte too few and one too many: the size has to match exactly, not merely reach the record
  // size.
  temp_.WriteFile("short.VFT", kFontBytes.substr(1));
  temp_.WriteFile("long.VFT", kFontBytes + " ");
  temp_.WriteFile("empty.vft", "");
  temp_.WriteFile("other.txt", kFontBytes);
  temp_.WriteFile("fonts/inside.vft", kFontBytes);
  // Links count as what they lead to: this one is a font file, the one to "fonts" is a directory,
  // and the dangling one is left out.
  ASSERT_EQ(::symlink("BLOCK.VFT", (temp_ / "linked.vft").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere.vft", (temp_ / "dangling.vft").c_str()), 0);
  ASSERT_EQ(::symlink("fonts", (temp_ / "fonts-link").c_str()), 0);
  // A fifo of a matching name must neither be listed nor hold the open up.
  ASSERT_EQ(::mkfifo((temp_ / "pipe.vft").c_str(), 0644), 0);

  WorkingDirectory in(temp_.Path());
  ASSERT_TRUE(in.Entered());
  // Taken from the process and not from temp_, because the two spellings can differ when the
  // temporary folder is reached through a link.
  std::string here = CurrentDirectory();
  // The roots are listed as given, so "/r1" and "/r2" need not exist. "/r1" is passed as the
  // skipped one and must be missing below.
  std::vector<BrowserEntry> entries = List({"/", "/r1", "/r2"}, "/r1");

  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(KindAndName(entries[0]), "D:.");
  EXPECT_EQ(KindAndName(entries[1]), "D:..");
  EXPECT_EQ(KindAndName(entries[2]), "H:/");
  EXPECT_EQ(KindAndName(entries[3]), "H:/r2");
  std::set<std::string> directories, files;
  // The first four entries have a fixed order. From there each loop consumes one run of a kind,
  // and an entry out of its group would stop the loops early and leave at short of the end.
  size_t at = 4;
  for (; at < entries.size() && entries[at].kind == kDirectoryEntry; ++at) {
    EXPECT_EQ(entries[at].path, here);
    directories.insert(entries[at].name);
  }
  for (; at < entries.size() && entries[at].kind == kFontFileEntry; ++at) {
    // A file's path ends in a slash while a directory's does not; EntryFullPath has to join both
    // forms correctly.
    EXPECT_EQ(entries[at].path, here + "/");
    files.insert(entries[at].name);
  }
  EXPECT_EQ(at, entries.size()) << "directories, then files, nothing after";
  EXPECT_EQ(directories,
            (std::set<std::string>{"fonts", ".hidden-dir", "two words", "dir.vft", "fonts-link"}));
  EXPECT_EQ(files, (std::set<std::string>{"BLOCK.VFT", "lower.vft", ".hidden.vft", "readonly.VFT",
                                          "linked.vft"}));
}

TEST_F(BrowserListing, AtTheTopThereIsNoParent) {
  WorkingDirectory in("/");
  std::vector<BrowserEntry> entries = List({"/", "/r1"}, "/");
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(KindAndName(entries[0]), "D:.");
  EXPECT_EQ(KindAndName(entries[1]), "H:/r1");
  for (const BrowserEntry& entry : entries) {
    EXPECT_NE(entry.name, "..");
    // Checked where the system has such a directory: joining to "/" must not give "//tmp".
    if (entry.name == "tmp") {
      EXPECT_EQ(EntryFullPath(entry), "/tmp");
    }
  }
}

TEST(BrowserEntries, LabelsAndFullPaths) {
  struct Row {
    const char* name;
    BrowserEntry entry;
    const char* label;
    const char* fullPath;
  };
  // A slash is added only where the path lacks one, so "/" and "tmp" give "/tmp". A root shows its
  // brackets even in the full path, so that text cannot be used to open anything; the path field
  // can.
  const Row rows[] = {
      {"this directory", {"/home/u", ".", kDirectoryEntry}, "[.]", "/home/u/."},
      {"parent", {"/home/u", "..", kDirectoryEntry}, "[..]", "/home/u/.."},
      {"directory at the top", {"/", "tmp", kDirectoryEntry}, "[tmp]", "/tmp"},
      {"root", {"/media/usb", "/media/usb", kRootEntry}, "</media/usb>", "</media/usb>"},
      {"font file", {"/home/u/", "BLOCK.VFT", kFontFileEntry}, "BLOCK.VFT", "/home/u/BLOCK.VFT"},
      {"font file at the top", {"/", "a.vft", kFontFileEntry}, "a.vft", "/a.vft"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EntryLabel(row.entry), row.label);
    EXPECT_EQ(EntryFullPath(row.entry), row.fullPath);
  }
}

TEST(BrowserGlyphs, NamesBecomeSafeGlyphs) {
  struct Row {
    const char* name;
    std::string bytes;
    std::string glyphs;
  };
  const Row rows[] = {
      {"plain", "BLOCK.VFT", "BLOCK.VFT"},
      {"UTF-8 letter with a code page 437 glyph", "caf\xc3\xa9.vft", "caf\x82.vft"},
      {"box drawing and a smiling face", "\xe2\x94\x80\xe2\x98\xba", "\xc4\x01"},
      {"control bytes as their symbols", "a\nb\x1b[2J\x07", "a\nb\x1b[2J\x07"},
      {"a character without a glyph", "\xe5\xad\x97.vft", "?.vft"},
      {"bytes that are not UTF-8", "\xff\xfe.vft", "??.vft"},
      {"overlong form and surrogate", "\xc0\xaf|\xed\xa0\x80", "??|???"},
      {"sequence cut at the end", "x\xe2\x94", "x??"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8ToCp437(row.bytes), row.glyphs);
  }
}

TEST(BrowserGlyphs, CutsKeepStartOrEnd) {
  // The limit includes the cut mark: 15 characters and 0xaf make 16, and text of exactly 16 stays
  // whole. KeepEnd puts 0xae in front, so a limit of 10 leaves the last 9 characters.
  EXPECT_EQ(KeepStart("[short]", 16), "[short]");
  EXPECT_EQ(KeepStart("[a-very-long-directory]", 16), "[a-very-long-di\xaf");
  EXPECT_EQ(KeepStart("exactly-sixteen!", 16), "exactly-sixteen!");
  EXPECT_EQ(KeepEnd("/home/u/a.vft", 72), "/home/u/a.vft");
  EXPECT_EQ(KeepEnd("/very/long/path/name.vft", 10), "\xae/name.vft");
}

// A font file the user cannot read would only end the program when loaded.
TEST_F(BrowserListing, FontFilesThatCannotBeOpenedAreLeftOut) {
  if (!CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run as";
  temp_.WriteFile("mine.vft", kFontBytes, 0644);
  temp_.WriteFile("secret.vft", kFontBytes, 0);
  temp_.MakeDir("locked", 0);
  // The change of user and directory happens in the child, so the test process keeps its own.
  RunResult run = RunInChild([&] {
    // Status 99 marks a failed setup, so it cannot be mistaken for an empty listing.
    if (!BecomeRunner() || ::chdir(temp_.Path().c_str()) != 0) std::_Exit(99);
    for (const BrowserEntry& entry : List()) std::printf("%s ", KindAndName(entry).c_str());
  });
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The locked directory is listed all the same: Enter on it beeps.
  std::set<std::string> listed;
  // Splitting at spaces works because no name in this folder contains one; the child prints a
  // space after the last entry too, so none is lost.
  for (size_t start = 0, end; (end = run.out.find(' ', start)) != std::string::npos;
       start = end + 1)
    listed.insert(run.out.substr(start, end - start));
  EXPECT_EQ(listed, (std::set<std::string>{"D:.", "D:..", "D:locked", "F:mine.vft"}));
}

}  // namespace
