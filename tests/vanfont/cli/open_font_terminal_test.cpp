// `vanfont FONT` end to end in a real terminal (a tmux pane of 80x25): a font
// of a .TDF bundle opens with its A in the glyph panel, a save writes
// NAME.VFT beside it and leaves the .TDF as it was, and that .VFT then opens
// the same way.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/glyph_dump.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"
#include "tests/support/vanfont_pane.h"
#include "vanfont/font/tdf_import.h"
#include "vanfont/font/tdf_reader.h"

namespace {

const std::string kBundle = CorpusPath("tdf/sadconsole__TDFONTS0.TDF").string();

// The rows of glyph A as the panel shows them, trailing blanks cut.
std::vector<std::string> PanelRowsOfA(const FontRecord& font) {
  GlyphCells cells;
  CopyGlyphCells(font, GlyphIndex('A'), cells);
  std::vector<std::string> rows;
  std::stringstream dump(GlyphDump(cells));
  for (std::string row; std::getline(dump, row, '|');) rows.push_back(row);
  return rows;
}

// Columns 52..73 of a screen line (UTF-8, one character per column), with
// trailing blanks cut.
std::string PanelColumns(const std::string& line) {
  std::vector<std::string> columns;
  for (unsigned char byte : line) {
    if ((byte & 0xC0) != 0x80 || columns.empty()) columns.emplace_back();
    columns.back() += static_cast<char>(byte);
  }
  std::string panel;
  for (size_t column = 52; column <= 73 && column <= columns.size(); ++column)
    panel += columns[column - 1];
  return panel.erase(panel.find_last_not_of(' ') + 1);
}

// True when the panel (screen rows 6..15) shows the glyph's rows.
bool PanelShows(const std::vector<std::string>& screen, const std::vector<std::string>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (PanelColumns(screen.at(5 + i)) != rows[i]) return false;
  }
  return true;
}

TEST(OpenFontTerminal, TdfFontOpensAndSavesBesideIt) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  if (!FileExists(kBundle)) GTEST_SKIP() << "no TDF samples";
  TempDir dir;
  const std::string tdfBytes = ReadWholeFile(kBundle);
  dir.WriteFile("FONTS.TDF", tdfBytes);
  std::vector<std::string> report;
  FontRecord medium = ImportTdfFont(ReadTdfFile(kBundle).bundle.fonts.at(3), "", 0, report);
  const std::vector<std::string> rowsOfA = PanelRowsOfA(medium);
  ASSERT_GE(rowsOfA.size(), 3u);

  TmuxPane pane(80, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("cd " + ShellQuote(dir.Path()) + " && clear && " + ShellQuote(VANFONT_BINARY) +
                " FONTS.TDF --font 4; echo VANFONT-''DONE rc=$?");
  ASSERT_TRUE(PassVanfontTitle(pane, "Medium"));
  std::vector<std::string> screen = pane.Screen();
  EXPECT_TRUE(PanelShows(screen, rowsOfA))
      << PanelColumns(screen[5]) << "|" << PanelColumns(screen[6]);

  pane.Press({"Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("SAVE FONT INFO"));
  EXPECT_TRUE(pane.WaitFor("FONTS"));
  pane.Press({"Escape"});
  ASSERT_TRUE(pane.WaitFor("Do you want to save now? (Y/N)"));
  pane.Press({"y"});
  ASSERT_TRUE(QuitVanfont(pane));
  EXPECT_TRUE(pane.WaitFor("VANFONT-DONE rc=0"));

  EXPECT_EQ(ReadWholeFile(dir / "FONTS.TDF"), tdfBytes);
  bool saved = false;
  std::string vft = ReadWholeFile(dir / "FONTS.VFT", &saved);
  ASSERT_TRUE(saved);
  EXPECT_EQ(vft.size(), kFontRecordSize);
  EXPECT_EQ(vft.substr(10, 6), "Medium");

  // The saved font opens as a .VFT, with the same A.
  pane.TypeLine("clear && " + ShellQuote(VANFONT_BINARY) + " FONTS.VFT; echo VANFONT-''DONE rc=$?");
  ASSERT_TRUE(PassVanfontTitle(pane, "Medium"));
  screen = pane.Screen();
  EXPECT_TRUE(PanelShows(screen, rowsOfA))
      << PanelColumns(screen[5]) << "|" << PanelColumns(screen[6]);
  ASSERT_TRUE(QuitVanfont(pane));
}

}  // namespace
