// vanfont end to end in a real terminal (a tmux pane of 80x25): a font file
// written here byte for byte is picked in the browser, loaded, and its glyph
// A seen in the glyph panel of the character editor.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"
#include "tests/support/working_directory.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/browser_entries.h"
#include "vanfont/ui/browser_roots.h"

namespace {

// A font record as the editor saves it: magic, name BLOCK, a description, and
// glyph A with X and Y on row 1 and Z in column 3 of row 2; all else blank.
std::string BlockFontBytes() {
  std::string bytes(kFontRecordSize, ' ');
  auto text = [&](size_t offset, size_t capacity, const std::string& value) {
    bytes[offset] = static_cast<char>(value.size());
    bytes.replace(offset + 1, value.size(), value);
    for (size_t i = value.size(); i < capacity; ++i) bytes[offset + 1 + i] = '\0';
  };
  text(0, 8, "VF00000F");
  text(9, 20, "BLOCK");
  text(30, 25, "three cells");
  for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
    size_t at = 56 + static_cast<size_t>(glyph) * 222;
    bytes[at] = 1;
    bytes[at + 1] = 1;
  }
  bytes[56] = 3;
  bytes[57] = 2;
  bytes[58 + GlyphCellIndex(1, 1)] = 'X';
  bytes[58 + GlyphCellIndex(2, 1)] = 'Y';
  bytes[58 + GlyphCellIndex(3, 2)] = 'Z';
  return bytes;
}

bool AnyLineHolds(const std::vector<std::string>& screen, const std::string& text) {
  return std::any_of(screen.begin(), screen.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(BrowserTerminal, LoadAFontAndSeeItsGlyph) {
  GTEST_SKIP() << "needs the main menu (vmenu), the character editor (vedit) and ReadFontFile "
                  "(vfont), still placeholders on main";
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  TempDir temp;
  temp.WriteFile("BLOCK.VFT", BlockFontBytes());

  // The entry number of BLOCK.VFT as the program will list it: same folder,
  // same mount table, home set to the folder as in the pane.
  size_t number = 0;
  std::string fullPath;
  {
    WorkingDirectory in(temp.Path());
    std::string here = CurrentDirectory();
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", temp.Path().c_str(), 1);
    std::vector<std::string> roots = BuildDriveList();
    ::setenv("HOME", home.c_str(), 1);
    std::vector<BrowserEntry> entries = ListEntries(here, "*.VFT", roots, RootHolding(roots, here));
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].name == "BLOCK.VFT") number = i + 1;
    fullPath = here + "/BLOCK.VFT";
  }
  ASSERT_NE(number, 0u);

  TmuxPane pane(80, 25, {"LANG=C.UTF-8", "TERM=tmux-256color", "PS1=$ ", "HOME=" + temp.Path()});
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("cd " + ShellQuote(temp.Path()) + " && " + ShellQuote(VANFONT_BINARY) +
                "; echo VANFONT-''DONE");
  ASSERT_TRUE(pane.WaitFor("press <ENTER> to continue"));
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("Load Font File"));
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("Load A Font"));
  ASSERT_TRUE(pane.WaitFor("Mask: *.VFT"));
  for (size_t i = 1; i < number; ++i) pane.Press({"Down"});
  ASSERT_TRUE(pane.WaitFor(fullPath));
  ASSERT_TRUE(pane.WaitFor("FileSize: 8048 bytes"));
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("-= BLOCK"));
  EXPECT_FALSE(AnyLineHolds(pane.Screen(), "Load A Font")) << "the browser's screen is gone";

  // Edit, glyph A: X and Y at columns 52 and 53 of line 6, Z at 54 of line 7,
  // right of the panel's solid left side.
  pane.Press({"Down", "Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("Edit What Character:"));
  pane.Press({"a"});
  ASSERT_TRUE(pane.WaitFor("CHARACTER EDITOR"));
  std::vector<std::string> screen = pane.Screen();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_NE(screen[5].find("\u2588XY" + std::string(20, ' ') + "\u2588"), std::string::npos)
      << screen[5];
  EXPECT_NE(screen[6].find("\u2588  Z" + std::string(19, ' ') + "\u2588"), std::string::npos)
      << screen[6];
  EXPECT_TRUE(AnyLineHolds(screen, "X=3"));
  EXPECT_TRUE(AnyLineHolds(screen, "Y=2"));

  pane.Press({"Escape"});
  ASSERT_TRUE(pane.WaitFor("Load Font File"));
  pane.Press({"Escape"});
  ASSERT_TRUE(pane.WaitFor("Do you want to quit now?"));
  pane.Press({"y"});
  ASSERT_TRUE(pane.WaitFor("VANFONT-DONE"));
}

}  // namespace
