// The font file: the record byte for byte, what a save does to the file it
// replaces (mode, read-only, symbolic links, no leftovers), and the failures,
// which end the program (run in a child) and never cost the old file.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/text_console.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory.h"
#include "vanfont/font/font_record.h"

namespace {

std::string BytesOf(const FontRecord& font) {
  return std::string(reinterpret_cast<const char*>(&font), sizeof font);
}

// A blank font with a name and a few drawn cells whose extents are not yet
// computed, as the editor leaves it.
FontRecord SampleFont(std::string_view name = "BLOCK") {
  FontRecord font;
  std::memset(&font, 0, sizeof font);
  NewFont(font);
  SetText(font.fontName, name);
  SetText(font.description, "Thick letters");
  GlyphOf(font, 1).cells[GlyphCellIndex(1, 1)] = 'A';
  GlyphOf(font, 2).cells[GlyphCellIndex(2, 1)] = 'B';
  GlyphOf(font, 36).cells[GlyphCellIndex(22, 10)] = 219;
  return font;
}

// The names in a folder, sorted, a symbolic link as "name->target".
std::string Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (entry.is_symlink()) name += "->" + std::filesystem::read_symlink(entry.path()).string();
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string dump;
  for (const std::string& name : names) dump += (dump.empty() ? "" : " ") + name;
  return dump;
}

std::string OctalMode(int mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

unsigned OwnerOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_uid : ~0u;
}

// Runs `body` in a child as the unprivileged runner when the tests run as
// root, so that permissions hold; exit 96 means the switch was refused.
RunResult RunAsRunner(const std::function<void()>& body) {
  return RunInChild([&] {
    if (RunningAsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(RunnerGid()) != 0 || ::setuid(RunnerUid()) != 0))
      _exit(96);
    Console().Reset();
    body();
  });
}

void ExpectRuntimeError(const RunResult& result, int code) {
  EXPECT_EQ(result.exitCode, code);
  EXPECT_TRUE(std::regex_match(result.err, std::regex("Runtime error " + std::to_string(code) +
                                                      " at [0-9A-F]{4}:[0-9A-F]{4}\\.\n")))
      << result.err;
}

class FontFile : public ::testing::Test {
 protected:
  void SetUp() override { savedUmask_ = ::umask(022); }
  void TearDown() override { ::umask(savedUmask_); }
  TempDir dir_;

 private:
  mode_t savedUmask_ = 022;
};

TEST_F(FontFile, WrittenFileHoldsTheFieldsAtTheirOffsets) {
  FontRecord font = SampleFont();
  WriteFontFile(font, dir_ / "BLOCK.VFT");
  std::string bytes = ReadWholeFile(dir_ / "BLOCK.VFT");
  ASSERT_EQ(bytes.size(), 8048u);
  EXPECT_EQ(bytes.substr(0, 9), "\x08VF00000F");
  struct Case {
    const char* name;
    size_t offset;
    std::string expected;
  };
  const Case cases[] = {
      {"name length and text", 9,
       "\x05"
       "BLOCK"},
      {"description length and text", 30,
       "\x0d"
       "Thick letters"},
      {"glyph 1 extents, cell (1,1)", 56,
       "\x01\x01"
       "A"},
      {"glyph 1 cell (22,10)", 56 + 2 + 219, " "},
      {"glyph 2 extents", 56 + 222, "\x02\x01"},
      {"glyph 2 cell (2,1) after column 1", 56 + 222 + 2 + 10, "B"},
      {"glyph 36 extents", 56 + 35 * 222, "\x16\x0a"},
      {"glyph 36 cell (22,10) is the last byte", 8047, "\xdb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bytes.substr(c.offset, c.expected.size()), c.expected);
  }
  EXPECT_EQ(bytes, BytesOf(font)) << "the record itself got the magic and the extents";
}

TEST_F(FontFile, RoundTripOfEveryByteValue) {
  FontRecord font = SampleFont();
  for (int glyph = 1; glyph <= kGlyphCount; ++glyph)
    for (int i = 0; i < kGlyphCellCount; ++i)
      GlyphOf(font, glyph).cells[i] = static_cast<uint8_t>(glyph * 7 + i);
  WriteFontFile(font, dir_ / "ALL.VFT");

  FontRecord loaded;
  std::memset(&loaded, 0x55, sizeof loaded);
  ReadFontFile(loaded, dir_ / "ALL.VFT");
  EXPECT_EQ(BytesOf(loaded), BytesOf(font));
  EXPECT_EQ(Listing(dir_.Path()), "ALL.VFT");
}

// A file from elsewhere: another magic, stale extents, short texts with
// leftovers behind them. Loading keeps every byte; saving corrects only the
// magic and the extents.
TEST_F(FontFile, LoadKeepsEveryByteAndTheNextSaveCorrectsMagicAndExtents) {
  std::string file(8048, ' ');
  file.replace(0, 9, "\x04OLD!xyzw");
  file.replace(9, 21,
               "\x03"
               "ABCleftover-bytes...");
  file.replace(30, 26, std::string("\x00", 1) + "nothing counts here......");
  // Every glyph's width and height bytes are spaces (32): not what its cells say.
  file[56 + 2 + GlyphCellIndex(4, 3)] = '#';
  std::string path = dir_.WriteFile("FOREIGN.VFT", file, 0644);

  FontRecord font;
  ReadFontFile(font, path);
  EXPECT_EQ(BytesOf(font), file);
  EXPECT_EQ(TextOf(font.magic), "OLD!");
  EXPECT_EQ(TextOf(font.fontName), "ABC");
  EXPECT_EQ(TextOf(font.description), "");

  WriteFontFile(font, path);
  std::string saved = ReadWholeFile(path);
  std::string expected = file;
  expected.replace(0, 9, "\x08VF00000F");
  for (int glyph = 1; glyph <= kGlyphCount; ++glyph)
    expected.replace(56 + (glyph - 1) * 222, 2, "\x01\x01");
  expected.replace(56, 2, "\x04\x03");
  EXPECT_EQ(saved, expected);
}

TEST_F(FontFile, ReadingLeavesAReadOnlyFileAsItWas) {
  FontRecord font = SampleFont();
  ComputeGlyphExtents(font);
  std::string path = dir_.WriteFile("LOCKED.VFT", BytesOf(font), 0444);
  FontRecord loaded;
  ReadFontFile(loaded, path);
  EXPECT_EQ(BytesOf(loaded), BytesOf(font));
  EXPECT_EQ(OctalMode(FileMode(path)), "0444");
}

TEST_F(FontFile, SaveKeepsTheModeAndOwnerOfTheFileItReplaces) {
  struct Case {
    const char* name;
    int oldMode;  // -1: no file before
    mode_t umask;
    const char* expectedMode;
  };
  const Case cases[] = {
      {"new file", -1, 022, "0644"},
      {"new file under a private umask", -1, 077, "0600"},
      {"new file under a umask without write bits ends writable", -1, 0277, "0600"},
      {"writable file", 0640, 022, "0640"},
      {"read-only file stays read-only", 0444, 022, "0444"},
      {"read-only for its owner alone", 0400, 077, "0400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string path = dir / "FONT.VFT";
    if (c.oldMode >= 0) dir.WriteFile("FONT.VFT", "old font", static_cast<mode_t>(c.oldMode));
    unsigned expectedOwner = c.oldMode >= 0 ? OwnerOf(path) : ::geteuid();
    ::umask(c.umask);
    FontRecord font = SampleFont();
    WriteFontFile(font, path);
    ::umask(022);
    EXPECT_EQ(ReadWholeFile(path), BytesOf(font));
    EXPECT_EQ(OctalMode(FileMode(path)), c.expectedMode);
    EXPECT_EQ(OwnerOf(path), expectedOwner);
    EXPECT_EQ(Listing(dir.Path()), "FONT.VFT") << "no temporary file is left";
  }
}

// Saving through a symbolic link changes the file it names, as writing in
// place did, and the link stays.
TEST_F(FontFile, SaveThroughASymbolicLinkReplacesTheFileItNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, target
    const char* reachedFile;
    const char* expectedListing;  // the folder | its subfolder
  };
  const Case cases[] = {
      {"link beside its file",
       {{"FONT.VFT", "real.VFT"}},
       "real.VFT",
       "FONT.VFT->real.VFT real.VFT sub | real.VFT"},
      {"relative link into a folder",
       {{"FONT.VFT", "sub/real.VFT"}},
       "sub/real.VFT",
       "FONT.VFT->sub/real.VFT real.VFT sub | real.VFT"},
      {"chain of two links",
       {{"FONT.VFT", "hop"}, {"hop", "sub/real.VFT"}},
       "sub/real.VFT",
       "FONT.VFT->hop hop->sub/real.VFT real.VFT sub | real.VFT"},
      {"link to a file not made yet",
       {{"FONT.VFT", "sub/new.VFT"}},
       "sub/new.VFT",
       "FONT.VFT->sub/new.VFT real.VFT sub | new.VFT real.VFT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.WriteFile("real.VFT", "old", 0444);
    dir.WriteFile("sub/real.VFT", "old", 0444);
    for (const auto& [name, target] : c.links)
      ASSERT_EQ(::symlink(target.c_str(), (dir / name).c_str()), 0);
    FontRecord font = SampleFont();
    WriteFontFile(font, dir / "FONT.VFT");
    EXPECT_EQ(ReadWholeFile(dir / c.reachedFile), BytesOf(font));
    EXPECT_EQ(Listing(dir.Path()) + " | " + Listing(dir / "sub"), c.expectedListing);
    std::string untouched = std::string(c.reachedFile) == "real.VFT" ? "sub/real.VFT" : "real.VFT";
    EXPECT_EQ(ReadWholeFile(dir / untouched), "old");
    if (std::string(c.reachedFile) != "sub/new.VFT") {
      EXPECT_EQ(OctalMode(FileMode(dir / c.reachedFile)), "0444");
    }
  }
}

TEST_F(FontFile, ReadFailuresEndTheProgram) {
  FontRecord font = SampleFont();
  dir_.WriteFile("SHORT.VFT", BytesOf(font).substr(0, 8047));
  dir_.WriteFile("EMPTY.VFT", "");
  dir_.MakeDir("FOLDER.VFT");
  ASSERT_EQ(::mkfifo((dir_ / "FIFO.VFT").c_str(), 0666), 0);
  struct Case {
    const char* name;
    const char* file;
    int code;
  };
  const Case cases[] = {
      {"one byte short: reading past the end", "SHORT.VFT", 100},
      {"empty file", "EMPTY.VFT", 100},
      {"missing file", "MISSING.VFT", 2},
      {"a folder", "FOLDER.VFT", 5},
      {"a FIFO is no font and is not waited for", "FIFO.VFT", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult result = RunInChild([&] {
      ::alarm(5);  // a blocking open would end the child by the signal
      Console().Reset();
      FontRecord loaded;
      ReadFontFile(loaded, dir_ / c.file);
    });
    ExpectRuntimeError(result, c.code);
  }
}

// A save that fails ends the program; the old file is still there, whole,
// with its mode, and no temporary file is left behind.
TEST_F(FontFile, WriteFailuresEndTheProgramAndKeepTheOldFile) {
  if (!CanRunUnprivileged())
    GTEST_SKIP() << "runs as root and cannot switch to an unprivileged user";
  std::string oldFont = BytesOf(SampleFont("OLD"));
  dir_.WriteFile("closed/FONT.VFT", oldFont, 0644);
  dir_.MakeDir("closed", 0555);
  dir_.WriteFile("open/FONT.VFT", oldFont, 0444);
  dir_.MakeDir("open/FOLDER.VFT");
  ASSERT_EQ(::symlink("LOOP.VFT", (dir_ / "open/LOOP.VFT").c_str()), 0);
  struct Case {
    const char* name;
    const char* target;
    int code;
  };
  const Case cases[] = {
      {"a new file in a folder without write permission", "closed/NEW.VFT", 5},
      {"missing folder", "nowhere/FONT.VFT", 3},
      {"a folder in the way", "open/FOLDER.VFT", 5},
      {"a link that loops", "open/LOOP.VFT", 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult result = RunAsRunner([&] {
      FontRecord font = SampleFont("NEW");
      WriteFontFile(font, dir_ / c.target);
    });
    ExpectRuntimeError(result, c.code);
    EXPECT_EQ(ReadWholeFile(dir_ / "closed/FONT.VFT"), oldFont);
    EXPECT_EQ(ReadWholeFile(dir_ / "open/FONT.VFT"), oldFont);
    EXPECT_EQ(OctalMode(FileMode(dir_ / "open/FONT.VFT")), "0444");
    EXPECT_EQ(Listing(dir_ / "closed"), "FONT.VFT");
    EXPECT_EQ(Listing(dir_ / "open"), "FOLDER.VFT FONT.VFT LOOP.VFT->LOOP.VFT");
  }
}

// The fault that the temporary file mends: with the disk full, the save fails
// and the font saved before is still there. A 16 KiB tmpfs in a mount
// namespace of the child's own is the full disk.
TEST_F(FontFile, FullDiskKeepsTheOldFile) {
  if (!RunningAsRoot()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  std::string mountPoint = dir_.MakeDir("disk");
  std::string oldFont = BytesOf(SampleFont("OLD"));
  RunResult outer = RunInChild([&] {
    if (!MountSmallDisk(mountPoint, "16k")) _exit(97);
    std::string path = mountPoint + "/FONT.VFT";
    std::ofstream(path, std::ios::binary) << oldFont;
    {
      std::ofstream filler(mountPoint + "/filler", std::ios::binary);
      std::string block(4096, 'f');
      for (int i = 0; i < 16 && filler.write(block.data(), block.size()).flush(); ++i) {
      }
    }
    RunResult save = RunInChild([&] {
      Console().Reset();
      FontRecord font = SampleFont("NEW");
      WriteFontFile(font, path);
    });
    std::printf("exit %d\n%s", save.exitCode, save.err.c_str());
    std::printf("old file %s\n", ReadWholeFile(path) == oldFont ? "whole" : "damaged");
    std::printf("%s\n", Listing(mountPoint).c_str());
  });
  if (outer.exitCode == 97) GTEST_SKIP() << "cannot mount a small tmpfs here";
  ASSERT_EQ(outer.exitCode, 0) << outer.err;
  EXPECT_TRUE(std::regex_match(
      outer.out, std::regex("exit 101\nRuntime error 101 at [0-9A-F]{4}:[0-9A-F]{4}\\."
                            "\nold file whole\nFONT.VFT filler\n")))
      << outer.out;
}

TEST(FileBaseName, FileNamePartWithoutExtensionCutToEight) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"fonts/BLOCK.VFT", "BLOCK"},
      {"SLANT.VFT", "SLANT"},
      {"ABCDEFGHIJ.VFT", "ABCDEFGH"},
      {"/home/user/fonts/BLOCK.VFT", "BLOCK"},
      {"./BLOCK.VFT", "BLOCK"},
      {"MY.FONT.VFT", "MY.FONT"},                // the last dot starts the extension
      {"fonts/PLAIN", "PLAIN"},                  // no dot: the whole name
      {"my.fonts/PLAIN", "PLAIN"},               // a dot in a folder is no extension
      {"fonts/LONGNAMEWITHOUTDOT", "LONGNAME"},  // cut to eight all the same
      {"fonts/.VFT", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileBaseName(c.path), c.expected);
  }
}

}  // namespace
