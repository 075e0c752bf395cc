// Every reader/writer pair of the format table: a screen is written in format
// X and read back (the input file of a conversion), then written in format Y
// and read back (its output). The result must keep what both X and Y keep,
// by the rules in tests/support/format_keeps.cpp. Pairs with a format that
// this build lacks are skipped.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "formats/screen_formats.h"
#include "tests/support/cell_dump.h"
#include "tests/support/format_keeps.h"

namespace {

using cell_dump::PutText;

constexpr char kLetters[] = "MAWRPT";

// Characters that no format reads as a code or a line end, high CP437 included.
uint8_t SafeCharacter(int n) {
  static constexpr char kPlain[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+-./:;<=>?[]^_{}~";
  n %= 2 * (sizeof kPlain - 1);
  return n < static_cast<int>(sizeof kPlain - 1) ? static_cast<uint8_t>(kPlain[n])
                                                 : static_cast<uint8_t>(0xB0 + n % 0x50);
}

// All 16 foregrounds on all 8 backgrounds, plain and blinking, with spaces
// among them; 78 columns wide.
void DrawPalette(ScreenBuffer& screen) {
  for (int row = 1; row <= 48; ++row)
    for (int column = 1; column <= 78; ++column) {
      uint8_t fore = static_cast<uint8_t>((row - 1) % 16 + (row > 16 && row <= 32 ? kBlink : 0));
      uint8_t back = static_cast<uint8_t>((column - 1) / 10 % 8);
      uint8_t ch = column % 6 == 0 ? ' ' : SafeCharacter(row * 7 + column);
      SetCell(screen, column, row, fore, back, ch);
    }
}

void DrawText(ScreenBuffer& screen) {
  PutText(screen, 1, 1, 7, 0, "Welcome to the board");
  PutText(screen, 5, 3, 7, 0, "\xDA\xC4\xC4\xBF menu \xB0\xB1\xB2\xDB");
  PutText(screen, 1, 4, 7, 0, "digits 0123 after codes: 07 14 16 1E");
  PutText(screen, 40, 49, 7, 0, "near the bottom");
  PutText(screen, 1, 50, 7, 0, "last row");
}

void DrawSpaces(ScreenBuffer& screen) {
  PutText(screen, 4, 1, 14, 0, "Hi");  // leading spaces before yellow
  PutText(screen, 1, 2, 4, 0, "A");    // coloured spaces on black between
  PutText(screen, 2, 2, 3, 0, "  ");
  PutText(screen, 4, 2, 4, 0, "B");
  PutText(screen, 1, 3, 7, 0, "word");  // a space on blue between words
  PutText(screen, 5, 3, 7, 1, " ");
  PutText(screen, 6, 3, 7, 0, "word");
  PutText(screen, 1, 4, 12, 0, "end");  // trailing coloured spaces on black
  PutText(screen, 4, 4, 5, 0, "     ");
  PutText(screen, 1, 5, 15, 6, "   ");        // a row of background only
  PutText(screen, 70, 7, 9, 2, "     x   ");  // up to column 78
  PutText(screen, 1, 30, 1, 3, " ");          // a lone coloured space far down
}

// Every row filled to column 80, colours changing every 7 columns.
void DrawFullRows(ScreenBuffer& screen) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      int n = row + column / 7;
      SetCell(screen, column, row, static_cast<uint8_t>(n % 16), static_cast<uint8_t>(n % 8),
              column % 9 == 0 ? ' ' : SafeCharacter(row + column));
    }
}

void DrawLastRowOnly(ScreenBuffer& screen) { PutText(screen, 1, 50, 12, 1, "x"); }

struct TestScreen {
  const char* name;
  void (*draw)(ScreenBuffer& screen);
};
const TestScreen kScreens[] = {
    {"blank", [](ScreenBuffer&) {}},
    {"palette", DrawPalette},
    {"text", DrawText},
    {"spaces", DrawSpaces},
    {"full rows", DrawFullRows},
    {"last row only", DrawLastRowOnly},
};

ScreenBuffer WriteAndReadBack(const ScreenFormat& format, const ScreenBuffer& screen) {
  return cell_dump::DecodeBytes(format.decode, cell_dump::EncodeScreen(format.encode, screen));
}

class ConversionMatrix : public testing::TestWithParam<std::tuple<char, char>> {};

TEST_P(ConversionMatrix, KeepsWhatBothFormatsKeep) {
  auto [inputLetter, outputLetter] = GetParam();
  const ScreenFormat& input = *FindScreenFormat(inputLetter);
  const ScreenFormat& output = *FindScreenFormat(outputLetter);
  std::string letters{inputLetter, outputLetter};
  for (const TestScreen& testScreen : kScreens) {
    SCOPED_TRACE(testScreen.name);
    ScreenBuffer original = cell_dump::BlankScreen();
    testScreen.draw(original);
    if (!format_keeps::RuleCovers(inputLetter, original) ||
        !format_keeps::RuleCovers(outputLetter, original))
      continue;  // full rows through ANSI: see RuleCovers
    ScreenBuffer inputScreen = WriteAndReadBack(input, original);
    ScreenBuffer result = WriteAndReadBack(output, inputScreen);
    std::string report;
    EXPECT_TRUE(format_keeps::MatchesKept(original, result, letters, report))
        << format_keeps::KeepsOf(inputLetter).rule << "\n"
        << format_keeps::KeepsOf(outputLetter).rule << "\n"
        << report;
  }
}

std::string PairName(const testing::TestParamInfo<std::tuple<char, char>>& info) {
  return std::string(1, std::get<0>(info.param)) + "to" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(AllPairs, ConversionMatrix,
                         testing::Combine(testing::ValuesIn(kLetters, kLetters + 6),
                                          testing::ValuesIn(kLetters, kLetters + 6)),
                         PairName);

}  // namespace
