// The workspace: the ten function-key sets as the user sees them, selecting
// a set, and the reset that erasing the font goes through.
#include "vanfont/ui/workspace.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "vanfont/font/font_record.h"

namespace {

// The characters F1..F10 insert, as their glyphs.
std::string SelectedSetGlyphs() {
  // Converting to UTF-8 lets the tests compare against readable glyphs instead of code page bytes.
  // The result depends on the set selected at the time of the call.
  std::string glyphs;
  for (int key = 1; key <= kFunctionKeyCount; ++key) AppendCp437AsUtf8(glyphs, FunctionChar(key));
  return glyphs;
}

TEST(FunctionSets, EachSetAsItsGlyphs) {
  const char* expected[kFunctionSetCount] = {
      "┌┐└┘─│├┤┴┬", "╔╗╚╝═║╠╣╩╦", "╒╕╘╛═│╞╡╧╤", "╓╖╙╜─║╟╢╨╥", "░▒▓█▀▄▌▐■·",
      "┼╬╪╫ΦΘ¢£Ö∩", "☺☻°♦♣♠≡⌂♫☼", "↑↓▲▼►◄↕↔¶§", "«»≥≤⌐¬²÷½¼", "αßΓσµτδ∞φε",
  };
  for (int set = 1; set <= kFunctionSetCount; ++set) {
    // Sets count from 1 and the array from 0, hence set - 1 below.
    SCOPED_TRACE("set " + std::to_string(set));
    SelectFunctionSet(set);
    EXPECT_EQ(TheWorkspace().functionSet, set);
    EXPECT_EQ(SelectedSetGlyphs(), expected[set - 1]);
  }
}

TEST(FunctionSets, ANumberOutsideOneToTenChangesNothing) {
  // Set 4 is not the one a reset selects, so a wrong number that fell back to set 1 would be
  // noticed.
  SelectFunctionSet(4);
  for (int wrong : {0, 11, -1}) {
    SCOPED_TRACE(wrong);
    SelectFunctionSet(wrong);
    EXPECT_EQ(TheWorkspace().functionSet, 4);
    EXPECT_EQ(SelectedSetGlyphs(), "╓╖╙╜─║╟╢╨╥");
  }
}

TEST(ResetWorkspace, BlankFontSetOneAndNoname) {
  // Everything checked below is first moved away from its reset value, so the test fails if
  // ResetWorkspace leaves one of them alone.
  SelectFunctionSet(9);
  TheWorkspace().currentFileName = "BLOCK";
  SetText(Font().fontName, "BLOCK");
  Font().glyphs[0].cells[0] = 0xDB;

  ResetWorkspace();
  EXPECT_EQ(TheWorkspace().currentFileName, "NONAME      ");
  EXPECT_EQ(TheWorkspace().functionSet, 1);
  EXPECT_EQ(SelectedSetGlyphs(), "┌┐└┘─│├┤┴┬");
  EXPECT_EQ(TextOf(Font().fontName), "NONAME              ");
  EXPECT_EQ(Font().glyphs[0].cells[0], kBlankCell);
}

}  // namespace
