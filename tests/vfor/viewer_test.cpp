// The viewer against a scripted keyboard on the emulated console: which rows
// stand on which lines at each pause, the bars and prompts, the keys that do
// nothing, and cells whose bytes are console control codes.
#include "vfor/viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_keys.h"
#include "platform/text_console.h"
#include "tests/support/scripted_keyboard.h"

namespace {

const std::string kTitleText = "Vantrel v3.0 Frame Oracle File Viewer   FileName: ";
const std::string kContinue = "28:PRESS ENTER TO CONTINUE";
const std::string kEndOfFile = "32:- END OF FILE -";  // written from 28 with four blanks first

// Row r of the test screens reads "R<r>" from column 1.
ScreenBuffer LabelledScreen(int usedRows) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  for (int row = 1; row <= usedRows; ++row) {
    std::string label = "R" + std::to_string(row);
    for (size_t i = 0; i < label.size(); ++i)
      SetCell(screen, static_cast<int>(i) + 1, row, 7, 0, static_cast<uint8_t>(label[i]));
  }
  return screen;
}

std::string LineText(int line) {
  std::string text;
  for (int column = 1; column <= kConsoleColumns; ++column)
    text += static_cast<char>(Console().CellAt(column, line).ch);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The view (lines 2 to 24) as one token per line: the row label standing
// there, "." for a blank line, or the line's text in brackets.
std::string ViewDump() {
  std::string dump;
  for (int line = 2; line <= 24; ++line) {
    std::string text = LineText(line);
    if (!dump.empty()) dump += ' ';
    if (text.empty())
      dump += '.';
    else if (text[0] == 'R' && text.find_first_not_of("0123456789", 1) == std::string::npos)
      dump += text.substr(1);
    else
      dump += "[" + text + "]";
  }
  return dump;
}

// Rows `first` to `last` on the lines that end at line 23, the rest blank.
std::string Rows(int first, int last) {
  std::string dump;
  int blankAbove = 22 - (last - first + 1);
  for (int i = 0; i < blankAbove; ++i) dump += ". ";
  for (int row = first; row <= last; ++row) dump += std::to_string(row) + " ";
  return dump + ".";
}

// Line 25 as "first non-blank column:text".
std::string PromptDump() {
  std::string text = LineText(25);
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return std::to_string(start + 1) + ":" + text.substr(start);
}

// The attributes of a line as runs: "1F*38 1E 1F*41".
std::string AttributeRuns(int line) {
  std::string dump;
  int column = 1;
  while (column <= kConsoleColumns) {
    uint8_t attribute = Console().CellAt(column, line).attribute;
    int run = 0;
    while (column <= kConsoleColumns && Console().CellAt(column, line).attribute == attribute) {
      ++run;
      ++column;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", attribute);
    if (!dump.empty()) dump += ' ';
    dump += hex;
    if (run > 1) dump += "*" + std::to_string(run);
  }
  return dump;
}

struct Pause {
  std::string view;
  std::string prompt;
};

// Runs the viewer with the keys given and records the console at each wait.
std::vector<Pause> View(ScreenBuffer& screen, std::vector<uint8_t> keys,
                        const std::string& title = "PIC.TXT") {
  Console().Reset();
  std::vector<Pause> pauses;
  ScriptedKeyboard keyboard(std::move(keys), [&] { pauses.push_back({ViewDump(), PromptDump()}); });
  ViewScreen(title, screen);
  EXPECT_EQ(keyboard.KeysLeft(), 0u) << "the viewer ended before taking every key";
  return pauses;
}

TEST(ViewScreen, RowsStandingOnTheViewAtEachPause) {
  const std::string blankView(45, ' ');
  struct Case {
    const char* name;
    int usedRows;
    std::vector<Pause> pauses;
  };
  const Case cases[] = {
      {"blank screen: one row of blanks, then the end",
       0,
       {{". . . . . . . . . . . . . . . . . . . . . . .", kEndOfFile}}},
      {"10 rows on lines 14 to 23",
       10,
       {{". . . . . . . . . . . . 1 2 3 4 5 6 7 8 9 10 .", kEndOfFile}}},
      {"22 rows pause once", 22, {{Rows(1, 22), kEndOfFile}}},
      {"30 rows", 30, {{Rows(1, 22), kContinue}, {Rows(9, 30), kEndOfFile}}},
      {"44 rows pause at 22 and once at 44",
       44,
       {{Rows(1, 22), kContinue}, {Rows(23, 44), kEndOfFile}}},
      {"50 rows",
       50,
       {{Rows(1, 22), kContinue}, {Rows(23, 44), kContinue}, {Rows(29, 50), kEndOfFile}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = LabelledScreen(c.usedRows);
    std::vector<Pause> pauses = View(screen, std::vector<uint8_t>(c.pauses.size(), kEnter));
    ASSERT_EQ(pauses.size(), c.pauses.size());
    for (size_t i = 0; i < pauses.size(); ++i) {
      SCOPED_TRACE("pause " + std::to_string(i + 1));
      EXPECT_EQ(pauses[i].view, c.pauses[i].view);
      EXPECT_EQ(pauses[i].prompt, c.pauses[i].prompt);
    }
    // What stays: the last page under the title, an empty black line 25.
    EXPECT_EQ(ViewDump(), c.pauses.back().view);
    EXPECT_EQ(PromptDump(), "");
    EXPECT_EQ(AttributeRuns(25), "07*80");
    EXPECT_EQ(LineText(1), kTitleText.substr(0, 38) + "\xB3" + kTitleText.substr(39) + "PIC.TXT");
  }
}

TEST(ViewScreen, BarsColoursAndTheStateItLeaves) {
  ScreenBuffer screen = LabelledScreen(30);
  std::vector<std::string> bars;
  Console().Reset();
  ScriptedKeyboard keyboard({kEnter, kEnter}, [&] {
    bars.push_back(AttributeRuns(1) + " | " + AttributeRuns(24) + " | " + AttributeRuns(25));
  });
  ViewScreen("PIC.TXT", screen);
  // Title white on blue with a yellow separator; the free bottom line; the prompt bar.
  const std::string pause = "1F*38 1E 1F*41 | 07*80 | 1F*80";
  EXPECT_EQ(bars, (std::vector<std::string>{pause, pause}));
  EXPECT_EQ(AttributeRuns(1), "1F*38 1E 1F*41");
  EXPECT_EQ(AttributeRuns(25), "07*80");
  const TextConsole& console = Console();
  EXPECT_EQ(console.WindowLeft(), 1);
  EXPECT_EQ(console.WindowTop(), 1);
  EXPECT_EQ(console.WindowRight(), 80);
  EXPECT_EQ(console.WindowBottom(), 25);
  EXPECT_EQ(console.Attribute(), 0x07);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorLine(), 25);
}

TEST(ViewScreen, OnlyEnterContinues) {
  ScreenBuffer screen = LabelledScreen(30);
  // First pause: Esc, a letter, Up (0,72), and an extended key whose scan
  // code is 13, which must not pass for Enter; then Enter. Second pause: Enter.
  std::vector<Pause> waits = View(screen, {27, 'a', 0, 72, 0, kEnter, ' ', kEnter, kEnter});
  ASSERT_EQ(waits.size(), 9u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE("wait " + std::to_string(i + 1));
    EXPECT_EQ(waits[i].view, Rows(1, 22));
    EXPECT_EQ(waits[i].prompt, kContinue);
  }
  EXPECT_EQ(waits[8].view, Rows(9, 30));
  EXPECT_EQ(waits[8].prompt, kEndOfFile);
}

TEST(ViewScreen, FileNameOnTheTitleBar) {
  struct Case {
    const char* name;
    std::string title;
    std::string shown = title;  // the glyphs on line 1, before the cut at 30
  };
  const Case cases[] = {
      {"short", "A.ANS"},
      {"UTF-8 in code page 437, '?' where it has no glyph",
       "\xC3\xA9"
       "cran \xE2\x82\xAC\xFF.ans",
       "\x82"
       "cran ??.ans"},
      {"exactly 30 characters", std::string(26, 'n') + ".ANS"},
      {"more than 30: only the first 30 stay", "dir/" + std::string(60, 'x') + ".ANS"},
      {"longer than the title line allows", std::string(300, 'y')},
      {"long enough to scroll the console if written whole", std::string(3000, 'z')},
      {"control bytes are shown, not obeyed",
       "a\rb\nc\x07"
       "d.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = LabelledScreen(10);
    int bells = Console().BellCount();
    std::vector<Pause> pauses = View(screen, {kEnter}, c.title);
    std::string expected = kTitleText.substr(0, 38) + "\xB3" + kTitleText.substr(39);
    expected += c.shown.substr(0, 30);
    EXPECT_EQ(LineText(1), expected.substr(0, expected.find_last_not_of(' ') + 1));
    EXPECT_EQ(AttributeRuns(1), "1F*38 1E 1F*41");
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].view, Rows(1, 10));
    EXPECT_EQ(Console().BellCount(), bells);
  }
}

TEST(ViewScreen, CellsShowTheirGlyphsOneColumnEach) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  const std::string bytes =
      "A\x07"
      "B\x08"
      "C\x0A"
      "D\x0D"
      "E\x1B"
      "F";
  for (size_t i = 0; i < bytes.size(); ++i)
    SetCell(screen, static_cast<int>(i) + 1, 1, 14, 0, static_cast<uint8_t>(bytes[i]));
  SetCell(screen, 80, 1, 14, 0, 13);
  SetCell(screen, 1, 2, 7, 0, 10);
  int bells = Console().BellCount();
  View(screen, {kEnter});
  // Row 1 on line 22, row 2 on line 23; nothing else moved or rang.
  std::string expectedRow1 = bytes + std::string(80 - bytes.size() - 1, ' ') + "\x0D";
  EXPECT_EQ(LineText(22), expectedRow1);
  EXPECT_EQ(LineText(23), "\x0A");
  EXPECT_EQ(LineText(21), "");
  EXPECT_EQ(LineText(24), "");
  EXPECT_EQ(AttributeRuns(22), "0E*80");
  EXPECT_EQ(Console().BellCount(), bells);
}

TEST(ViewScreen, BlinkingCellAndTheBottomLineInColumn80sColours) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  SetCell(screen, 5, 1, 140, 0, 'B');  // light red blinking
  SetCell(screen, 80, 1, 7, 2, ' ');   // a space on green ends the row
  std::vector<std::string> bottomLines;
  Console().Reset();
  ScriptedKeyboard keyboard({kEnter}, [&] { bottomLines.push_back(AttributeRuns(24)); });
  ViewScreen("PIC.TXT", screen);
  // The blanks take the blinking pen from NormaliseBlanks; a blank looks the same.
  EXPECT_EQ(AttributeRuns(23), "8C*79 27");
  EXPECT_EQ(Console().CellAt(5, 23).ch, 'B');
  // The line that scrolled in below the row is blank in green.
  EXPECT_EQ(bottomLines, std::vector<std::string>{"27*80"});
}

}  // namespace
