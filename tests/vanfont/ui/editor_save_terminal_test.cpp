// The font editor end to end in a real terminal (a tmux pane of 80x25): draw
// a few cells of glyph A with typed characters and function keys, save the
// font under a name of our own, quit, check the bytes of the .VFT file, then
// load it in a new run and see the glyph again in the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"
#include "tests/support/vanfont_pane.h"
#include "vanfont/font/font_record.h"

namespace {

TEST(EditorSaveTerminal, DrawSaveQuitThenTheFileHoldsTheGlyph) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  TempDir dir;
  TmuxPane pane(80, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(VANFONT_BINARY) +
                "; echo VANFONT-''DONE");
  ASSERT_TRUE(PassVanfontTitle(pane));

  // Edit is the third button; the prompt takes a lower-case a as A.
  pane.Press({"Down", "Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("Edit What Character:"));
  pane.Press({"a"});
  ASSERT_TRUE(pane.WaitFor("Now editing: A"));
  // Row 1: H, i, F1 of set 1 (0xDA), then F4 of set 5 (0xDB); row 2: Enter
  // stored as 13, and a Z that Alt-U takes back.
  pane.Press({"H", "i", "F1", "M-F5", "F4", "Down", "Home", "Enter", "Z", "M-u"});
  ASSERT_TRUE(pane.WaitFor("( 3, 2)"));
  pane.Press({"Escape"});
  ASSERT_TRUE(pane.WaitFor("Cursor Control Keys:"));

  // Save is the second button: file name E2E, then Y.
  pane.Press({"Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("SAVE FONT INFO"));
  pane.Press({"Tab", "DC", "e", "2", "e", "Escape"});
  ASSERT_TRUE(pane.WaitFor("Do you want to save now? (Y/N)"));
  pane.Press({"y"});
  // The quit prompt opens only after the save has returned.
  ASSERT_TRUE(QuitVanfont(pane));

  bool exists = false;
  std::string bytes = ReadWholeFile(dir / "E2E.VFT", &exists);
  ASSERT_TRUE(exists);
  ASSERT_EQ(bytes.size(), kFontRecordSize);
  EXPECT_EQ(bytes.substr(0, 9), "\x08VF00000F");
  EXPECT_EQ(bytes.substr(9, 21), "\x14NONAME              ");
  // Glyph A at 56: width 4, height 2, cells column by column.
  const Glyph& glyph = *reinterpret_cast<const Glyph*>(bytes.data() + 56);
  EXPECT_EQ(glyph.width, 4);
  EXPECT_EQ(glyph.height, 2);
  std::string cells(reinterpret_cast<const char*>(glyph.cells), kGlyphCellCount);
  EXPECT_EQ(cells.substr(GlyphCellIndex(1, 1), 2), "H\x0d");
  EXPECT_EQ(cells.substr(GlyphCellIndex(2, 1), 2), "i ");
  EXPECT_EQ(cells.substr(GlyphCellIndex(3, 1), 2), "\xda ");
  EXPECT_EQ(cells.substr(GlyphCellIndex(4, 1), 2), "\xdb ");
  EXPECT_EQ(cells.find_first_not_of(' ', GlyphCellIndex(5, 1)), std::string::npos);
  // Every other glyph stays blank.
  for (int k = 2; k <= kGlyphCount; ++k) {
    SCOPED_TRACE(k);
    size_t at = 56 + static_cast<size_t>(k - 1) * sizeof(Glyph);
    EXPECT_EQ(bytes.substr(at, 2), "\x01\x01");
    EXPECT_EQ(bytes.substr(at + 2, kGlyphCellCount), std::string(kGlyphCellCount, ' '));
  }

  // A new run loads the file through the browser. E2E.VFT is the last entry
  // of the list; Down stops there.
  pane.TypeLine(ShellQuote(VANFONT_BINARY) + "; echo RELOAD-''DONE");
  ASSERT_TRUE(PassVanfontTitle(pane));
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("Mask: *.VFT"));
  for (int i = 0; i < 40; ++i) pane.Press({"Down"});
  ASSERT_TRUE(pane.WaitFor("/E2E.VFT"));
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("Now editing:"));
  pane.Press({"Down", "Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("Edit What Character:"));
  pane.Press({"a"});
  ASSERT_TRUE(pane.WaitFor("Now editing: A"));
  ASSERT_TRUE(pane.WaitFor("X=4"));
  std::vector<std::string> screen = pane.Screen();
  ASSERT_GE(screen.size(), 7u);
  // The panel's first two rows: H i ┌ █, then the 13 below H as its glyph ♪.
  EXPECT_NE(screen[5].find("Hi┌█"), std::string::npos) << screen[5];
  EXPECT_NE(screen[6].find("█♪ "), std::string::npos) << screen[6];
  EXPECT_NE(screen[7].find("Y=2"), std::string::npos) << screen[7];
  pane.Press({"Escape"});
  ASSERT_TRUE(pane.WaitFor("Cursor Control Keys:"));
  ASSERT_TRUE(QuitVanfont(pane, "RELOAD-DONE"));
}

}  // namespace
