// The VBBS decode and encode tables, entry by entry, against the format's
// published rows: the expected data here is typed in the rows' own shape
// (lists of code characters, per-background rows), not as the 256-entry form
// that vbbs.cpp keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/vbbs.h"

namespace {

// Both markers are -1, which no colour uses, so they can share a value: the `fore` or `back` field
// that holds it decides which rule applies.
constexpr int kBright = -1;  // foreground: 0-7 gain 8, 8-15 stay
constexpr int kKeep = -1;    // background: unchanged

struct DecodeRow {
  std::vector<int> codes;  // byte values; letters come from the letter rows
  int fore;
  int back;
};

// Both ends are included, so Range(201, 203) gives 201, 202 and 203. A `last` below `first` gives
// an empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int value = first; value <= last; ++value) values.push_back(value);
  return values;
}

// `bright` gathers 123 to 192, 201 to 203 and 211 to 255, the codes that only brighten the
// foreground. Letters are left out because kLetterRows holds them, and 10 and 26 are left out
// because they have no row. Each remaining code must appear exactly once, or the test that fills
// its table from here fails.
std::vector<DecodeRow> DecodeRows() {
  std::vector<int> bright = Range(123, 192);
  for (int code : Range(201, 203)) bright.push_back(code);
  for (int code : Range(211, 255)) bright.push_back(code);
  return {
      {{0, 1, 2, 8, 12, 35, 36, 43, 44}, 0, 0},
      {{3, 4, 5, 6, 11, 37}, 0, 4},
      {{7, 9, 13, 32}, 4, 3},
      {{14, 31}, 4, 6},
      {{15}, 0, 5},
      {{16, 24, 34, 39, 42, 46, 47}, 4, 7},
      {{17}, 4, 2},
      {{18, 29, 40}, 4, 4},
      {{19, 28, 30, 41}, 4, 1},
      {{20}, 0, 6},
      {{21}, 0, 3},
      {{22}, 0, 2},
      {{23}, 4, 5},
      {{25}, 12, 6},
      {{27, 33}, 0, 7},
      {{38}, 0, 1},
      {{'-'}, 8, 0},
      {{'0'}, 7, 0},
      {{'1'}, 11, 0},
      {{'2'}, 14, 0},
      {{'3', 58}, 5, 0},
      {{'4', 59}, 15, 1},
      {{'5', 60}, 10, 0},
      {{'6', 61}, 12, 0},
      {{'7', 62}, 9, 0},
      {{'8', 63}, 6, 0},
      {{'9', 64}, 3, 0},
      {{91, 193}, 8, kKeep},
      {{92, 194}, 12, kKeep},
      {{93, 195}, 10, kKeep},
      {{94, 196}, 14, kKeep},
      {{95, 197}, 9, kKeep},
      {{96, 198}, 13, kKeep},
      {{199}, 11, kKeep},
      {{200}, 15, kKeep},
      {bright, kBright, kKeep},
      {{204}, kBright, 4},
      {{205}, kBright, 2},
      {{206}, kBright, 6},
      {{207}, kBright, 1},
      {{208}, kBright, 5},
      {{209}, kBright, 3},
      {{210}, kBright, 7},
  };
}

// One entry serves both cases of a letter; the decode test derives the lower-case code itself.
struct LetterRow {
  char letter;
  int fore;
  int back;
};

constexpr LetterRow kLetterRows[] = {
    {'A', 2, 0},  {'B', 13, 0}, {'C', 15, 4}, {'D', 14, 4}, {'E', 11, 4}, {'F', 7, 4},
    {'G', 1, 2},  {'H', 12, 6}, {'I', 9, 6},  {'J', 14, 1}, {'K', 3, 1},  {'L', 7, 1},
    {'M', 15, 5}, {'N', 0, 3},  {'O', 0, 7},  {'P', 4, 7},  {'Q', 1, 7},  {'R', 15, 7},
    {'S', 12, 7}, {'T', 9, 7},  {'U', 15, 0}, {'V', 0, 4},  {'W', 0, 1},  {'X', 0, 5},
    {'Y', 15, 2}, {'Z', 15, 3},
};

struct Expected {
  int fore;
  int back;
};

TEST(VbbsDecode, EveryCodeCharacterMatchesItsRow) {
  // An empty entry means that no row names the code, which is different from a row that changes
  // nothing.
  std::optional<Expected> expected[256];
  // ASSERT_FALSE returns from the lambda only. A code listed twice fails the test, but its first
  // row stays in force and the remaining rows are still entered.
  auto define = [&](int code, int fore, int back) {
    ASSERT_FALSE(expected[code].has_value()) << "code " << code << " listed twice";
    expected[code] = Expected{fore, back};
  };
  for (const DecodeRow& row : DecodeRows())
    for (int code : row.codes) define(code, row.fore, row.back);
  for (const LetterRow& row : kLetterRows) {
    define(row.letter, row.fore, row.back);
    // Maps the capital to its small letter: 'C' is 67, and 67 - 65 + 97 gives 99, which is 'c'.
    define(row.letter - 'A' + 'a', row.fore, row.back);
  }

  // Two starting states tell "bright" and "unchanged" apart from a set value.
  const Expected starts[] = {{3, 5}, {12, 2}};
  for (int code = 0; code < 256; ++code) {
    for (Expected start : starts) {
      SCOPED_TRACE("code " + std::to_string(code) + " from " + std::to_string(start.fore) + "/" +
                   std::to_string(start.back));
      // VbbsDecode changes both colours in place, so each start needs fresh copies.
      uint8_t fore = static_cast<uint8_t>(start.fore);
      uint8_t back = static_cast<uint8_t>(start.back);
      VbbsDecode(static_cast<uint8_t>(code), fore, back);
      // A code that was forgotten in the rows also lands here, and then fails because it is
      // neither 10 nor 26.
      if (!expected[code]) {
        // Line feed and Ctrl-Z are never code characters.
        EXPECT_TRUE(code == 10 || code == 26);
        EXPECT_EQ(fore, start.fore);
        EXPECT_EQ(back, start.back);
        continue;
      }
      // Code 204 shows both kinds of result: from 3/5 it must give 11/4, and from 12/2 it must
      // give 12/4, since 12 is already bright and the background is set outright.
      int wantFore = expected[code]->fore == kBright
                         ? (start.fore < 8 ? start.fore + 8 : start.fore)
                         : expected[code]->fore;
      int wantBack = expected[code]->back == kKeep ? start.back : expected[code]->back;
      EXPECT_EQ(fore, wantFore);
      EXPECT_EQ(back, wantBack);
    }
  }
}

// The encode rows as the format lists them: per background, the code for
// foregrounds 0 to 15; a quoted character stands for itself, a bare number is
// that byte.
const char* const kEncodeRows[8] = {
    R"(193 "7" "A" "9" 9 "3" "8" "0" "-" "7" "5" "1" "6" "B" "2" "U")",
    R"("W" 197 195 "K" 19 198 193 "L" 193 197 195 199 194 198 "J" "4")",
    R"(22 "G" 195 199 17 198 193 "Y" 193 197 195 199 194 198 196 "Y")",
    R"("N" 197 195 199 13 198 193 "Z" 193 197 195 199 194 198 196 "Z")",
    R"("V" 197 195 "E" 18 198 193 "F" 193 197 195 "E" 194 198 "D" "C")",
    R"("X" 197 195 199 23 198 193 "M" 193 197 195 199 194 198 196 "M")",
    R"(20 197 195 199 14 198 193 200 193 "I" 195 199 "H" 198 196 200)",
    R"("O" "Q" 195 199 "P" 198 193 "R" 193 "T" 195 199 "S" 198 196 "R")",
};

// Splits the row at white space. The quotes tell a character from a number: "9" in quotes gives
// 57, a bare 9 gives byte 9. Length alone would not do, since 193 also has three characters. A
// quoted space could not be written here, because it would be split into two words.
std::vector<int> ParseEncodeRow(const char* row) {
  std::vector<int> codes;
  std::istringstream words(row);
  std::string word;
  while (words >> word) {
    if (word.size() == 3 && word.front() == '"' && word.back() == '"')
      codes.push_back(static_cast<uint8_t>(word[1]));
    else
      codes.push_back(std::stoi(word));
  }
  return codes;
}

TEST(VbbsCode, EveryColourPairMatchesItsRow) {
  for (int back = 0; back < 8; ++back) {
    std::vector<int> codes = ParseEncodeRow(kEncodeRows[back]);
    // Stops the test before a row of the wrong length is indexed by foreground below.
    ASSERT_EQ(codes.size(), 16u);
    for (int fore = 0; fore < 16; ++fore) {
      SCOPED_TRACE("fore " + std::to_string(fore) + " on " + std::to_string(back));
      EXPECT_EQ(VbbsCode(static_cast<uint8_t>(fore), static_cast<uint8_t>(back)), codes[fore]);
    }
  }
}

TEST(VbbsBackLetter, EachSetsItsBackground) {
  // Indexed by background: letters[4] is 'C', whose letter row sets 15 on 4. Only the background
  // counts here, so the foregrounds these codes set may differ.
  const char letters[] = "0LYZCMIR";
  for (int back = 0; back < 8; ++back) {
    SCOPED_TRACE("background " + std::to_string(back));
    EXPECT_EQ(VbbsBackLetter(static_cast<uint8_t>(back)), letters[back]);
    uint8_t fore = 3;
    // 99 is no background, so a code that merely kept the old background would fail the comparison
    // below.
    uint8_t decodedBack = 99;
    VbbsDecode(VbbsBackLetter(static_cast<uint8_t>(back)), fore, decodedBack);
    EXPECT_EQ(decodedBack, back);
  }
}

}  // namespace
