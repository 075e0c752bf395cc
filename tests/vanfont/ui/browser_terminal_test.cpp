// vanfont end to end in a real terminal (a tmux pane of 80x25): a font file
// written here byte for byte, in a folder below the start, is picked in the
// browser and loaded (its name on the status line), and its glyph A seen in
// the glyph panel of the character editor.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"
#include "tests/support/vanfont_pane.h"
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

// Number (from 1) of `name` in the browser's list of `directory`, worked out
// as the program will: same folder, same mount table, home as in the pane.
size_t NumberIn(const std::string& directory, const std::string& home, const std::string& name) {
  WorkingDirectory in(directory);
  std::string here = CurrentDirectory();
  const char* oldHome = std::getenv("HOME");
  std::string saved = oldHome ? oldHome : "";
  ::setenv("HOME", home.c_str(), 1);
  std::vector<std::string> roots = BuildDriveList();
  if (oldHome)
    ::setenv("HOME", saved.c_str(), 1);
  else
    ::unsetenv("HOME");
  std::vector<BrowserEntry> entries = ListEntries(here, "*.VFT", roots, RootHolding(roots, here));
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == name) return i + 1;
  return 0;
}

class BrowserTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxPane::Available())
      GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
    temp_.WriteFile("fonts/BLOCK.VFT", BlockFontBytes());
  }

  // The panes' usual environment with HOME at the temporary folder, as
  // NumberIn takes it.
  std::vector<std::string> EnvironmentWithHome() const {
    std::vector<std::string> environment = PaneEnvironment();
    environment.push_back("HOME=" + temp_.Path());
    return environment;
  }

  // Starts vanfont in the temporary folder, walks into "fonts" and loads
  // BLOCK.VFT from there; the main menu is back afterwards.
  void LoadBlockFont(TmuxPane& pane) {
    size_t fonts = NumberIn(temp_.Path(), temp_.Path(), "fonts");
    size_t block = NumberIn(temp_ / "fonts", temp_.Path(), "BLOCK.VFT");
    ASSERT_NE(fonts, 0u);
    ASSERT_NE(block, 0u);
    std::string fontsPath;
    {
      WorkingDirectory in(temp_ / "fonts");
      fontsPath = CurrentDirectory();
    }
    ASSERT_TRUE(pane.Started());
    pane.TypeLine("cd " + ShellQuote(temp_.Path()) + " && " + ShellQuote(VANFONT_BINARY) +
                  "; echo VANFONT-''DONE rc=$?");
    ASSERT_TRUE(PassVanfontTitle(pane, "Load Font File"));
    pane.Press({"Enter"});
    ASSERT_TRUE(pane.WaitFor("Mask: *.VFT"));
    for (size_t i = 1; i < fonts; ++i) pane.Press({"Down"});
    pane.Press({"Enter"});
    ASSERT_TRUE(pane.WaitFor(fontsPath + "/."));
    for (size_t i = 1; i < block; ++i) pane.Press({"Down"});
    ASSERT_TRUE(pane.WaitFor(fontsPath + "/BLOCK.VFT"));
    ASSERT_TRUE(pane.WaitFor("FileSize: 8048 bytes"));
    pane.Press({"Enter"});
    ASSERT_TRUE(pane.WaitFor("-= BLOCK"));
    EXPECT_FALSE(AnyLineHolds(pane.Screen(), "Load A Font")) << "the browser's screen is gone";
  }

  TempDir temp_;
};

// The path the browser returns is whole: the font is read after the browser
// went back to the start folder.
TEST_F(BrowserTerminal, LoadAFontFromAFolderBelow) {
  TmuxPane pane(80, 25, EnvironmentWithHome());
  LoadBlockFont(pane);
  std::vector<std::string> screen = pane.Screen();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_NE(screen[1].find("-= BLOCK =-"), std::string::npos) << screen[1];
  ASSERT_TRUE(QuitVanfont(pane, "VANFONT-DONE rc=0"));
}

TEST_F(BrowserTerminal, SeeTheLoadedGlyphInTheEditor) {
  TmuxPane pane(80, 25, EnvironmentWithHome());
  LoadBlockFont(pane);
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
  ASSERT_TRUE(QuitVanfont(pane, "VANFONT-DONE rc=0"));
}

}  // namespace
