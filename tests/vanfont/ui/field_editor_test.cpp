// The two field editors as tables of key sequences: the text they leave, the
// exit key, where the cursor stands, and that the field on screen shows the
// text it holds.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_console.h"
#include "tests/support/console_dump.h"
#include "tests/support/dos_keys.h"
#include "tests/support/scripted_keyboard.h"
#include "vanfont/ui/field_editors.h"

namespace {

// Plays key sequences into the text field and file name field editors and checks the result. Each
// table row goes through RunField, which picks the editor by Kind and compares the text, exit key,
// cursor and screen with the row. Both editors change the caller's string in place and return the
// key that ended the editing. The last two tests call the text field directly, to look at colours,
// cursor shape and control codes in the text.
constexpr int kColumn = 32;
constexpr int kRow = 9;

enum class Kind { kText, kFileName };

struct FieldCase {
  const char* name;
  Kind kind;
  int width;
  std::string text;
  KeyBytes keys;
  std::string textAfter;
  // Enter, Esc and Tab return their own codes; Up and Down return kExitUp and kExitDown.
  uint8_t exitKey;
  // Counted from 0, so the last position of a 20-character field is 19.
  int cursor;  // position p when the editor returns
};

const std::string kNoName20 = "NONAME              ";

void RunField(const FieldCase& row) {
  Console().Reset();
  // The editor writes into the string it is given, so it gets a copy and the row stays as it was.
  std::string text = row.text;
  ScriptedKeyboard keyboard(row.keys);
  uint8_t exitKey = row.kind == Kind::kText
                        ? EditTextField(kColumn, kRow, 0, 15, row.width, text)
                        : EditFileNameField(kColumn, kRow, 0, 15, row.width, text);
  // Keys left over would mean that the editor returned before the one meant to end it.
  EXPECT_EQ(keyboard.KeysLeft(), 0u);
  EXPECT_EQ(text, row.textAfter);
  EXPECT_EQ(exitKey, row.exitKey);
  EXPECT_EQ(Console().CursorColumn() - kColumn, row.cursor);
  // Both end columns are included, hence the -1: a field of 20 at column 32 ends at column 51.
  EXPECT_EQ(ConsoleBytes(Console(), kRow, kColumn, kColumn + row.width - 1),
            row.textAfter.substr(0, row.width));
}

TEST(FieldEditors, TextFieldKeys) {
  const Kind text = Kind::kText;
  // Typing overwrites and stops before the last position: of the 25 letters, a to s fill positions
  // 0 to 18, and t to y are dropped with the cursor at 19. Three Rights and a Left leave the
  // cursor at 2, so "-" replaces the second N of NONAME and the cursor ends at 3. In a
  // one-character field the only position is also the last, so nothing can be typed.
  const FieldCase cases[] = {
      {"typing overwrites in capitals", text, 20, kNoName20, Typed("ab1\x1b"),
       "AB1AME              ", kKeyEsc, 3},
      {"25 letters keep the first 19; the 20th position stays", text, 20, kNoName20,
       Keys({Typed("abcdefghijklmnopqrstuvwxy"), {kKeyEnter}}), "ABCDEFGHIJKLMNOPQRS ", kKeyEnter,
       19},
      {"Right reaches the last position, which typing never writes", text, 20, kNoName20,
       Keys({Repeated(kRight, 25), Typed("z\t")}), kNoName20, kKeyTab, 19},
      {"Left at the first position stays", text, 20, kNoName20, Keys({kLeft, Typed("x\x1b")}),
       "XONAME              ", kKeyEsc, 1},
      {"Left and Right move over the text", text, 20, kNoName20,
       Keys({kRight, kRight, kRight, kLeft, Typed("-\x1b")}), "NO-AME              ", kKeyEsc, 3},
      {"Backspace blanks the character before the cursor", text, 20, kNoName20,
       Keys({Typed("ab\x08\x1b")}), "A NAME              ", kKeyEsc, 1},
      {"Backspace at the first position does nothing", text, 20, kNoName20, Typed("\x08\x1b"),
       kNoName20, kKeyEsc, 0},
      {"Del blanks the field and goes home", text, 20, kNoName20,
       Keys({kRight, kRight, kDel, Typed("q\x1b")}), "Q                   ", kKeyEsc, 1},
      {"Up leaves with H", text, 20, kNoName20, Keys({Typed("z"), kUp}), "ZONAME              ",
       kExitUp, 1},
      {"Down leaves with P", text, 20, kNoName20, kDown, kNoName20, kExitDown, 0},
      {"other extended keys and control codes do nothing", text, 20, kNoName20,
       Keys({kHome, kEnd, FunctionKey(1), Typed("\x01\x0a\x7f\x1b")}), "\x7fONAME              ",
       kKeyEsc, 1},
      {"code page 437 characters are typed as they are", text, 20, kNoName20, Typed("\xc4\xe1\x1b"),
       "\xc4\xe1NAME              ", kKeyEsc, 2},
      {"a shorter text from a file keeps its width", text, 5, "BLOCK",
       Keys({Repeated(kRight, 9), Typed("xyz\r")}), "BLOCK", kKeyEnter, 4},
      {"a one-character field takes no typing", text, 1, "A", Typed("b\r"), "A", kKeyEnter, 0},
  };
  for (const FieldCase& row : cases) {
    SCOPED_TRACE(row.name);
    RunField(row);
  }
}

TEST(FieldEditors, FileNameFieldKeys) {
  const Kind name = Kind::kFileName;
  // The text always comes back nine long: at most eight characters of name, padded with blanks.
  // Right goes no further than the end of the name, so five Rights on AB stop at 2 and "cdef" then
  // gives ABCDEF. Backspace works only at that end: after six Rights on NONAME, two of them leave
  // NONA with the cursor at 4. A full name drops further characters, as with the ")" typed ninth.
  const FieldCase cases[] = {
      {"X at the first position gives XONAME", name, 9, "NONAME  ", Typed("x\r"), "XONAME   ",
       kKeyEnter, 1},
      {"Del clears all nine positions", name, 9, "NONAME  ", Keys({kRight, kDel, Typed("\t")}),
       "         ", kKeyTab, 0},
      {"Right stops after the typed name", name, 9, "AB      ",
       Keys({Repeated(kRight, 5), Typed("cdef\x1b")}), "ABCDEF   ", kKeyEsc, 6},
      {"the ninth position is reached but never typed", name, 9, "ABCDEFGH",
       Keys({Repeated(kRight, 9), Typed("i\x1b")}), "ABCDEFGH ", kKeyEsc, 8},
      {"Backspace inside the name does nothing", name, 9, "NONAME  ",
       Keys({kRight, kRight, Typed("\x08\x1b")}), "NONAME   ", kKeyEsc, 2},
      {"Backspace at the end of the name takes characters back one by one", name, 9, "NONAME  ",
       Keys({Repeated(kRight, 6), Typed("\x08\x08\x1b")}), "NONA     ", kKeyEsc, 4},
      {"a longer text is cut to eight characters", name, 9, "NONAME      ", Typed("\x1b"),
       "NONAME   ", kKeyEsc, 0},
      {"blank, dot, star, slashes and the rest are refused", name, 9, "        ",
       Typed(". */\\:;<=>?@[]^_`|\x7f\x80\xe1\x01\x1b"), "         ", kKeyEsc, 0},
      {"every character a DOS name may hold is taken", name, 9, "        ", Typed("!\"#$%&'()\x1b"),
       "!\"#$%&'( ", kKeyEsc, 8},
      {"plus, comma, hyphen, digits, braces, tilde", name, 9, "        ", Typed("+,-09{}~\x1b"),
       "+,-09{}~ ", kKeyEsc, 8},
      {"letters become capitals", name, 9, "        ", Typed("azAZ\r"), "AZAZ     ", kKeyEnter, 4},
      {"Up and Down leave as in the text field", name, 9, "AB      ", Keys({kRight, kDown}),
       "AB       ", kExitDown, 1},
  };
  for (const FieldCase& row : cases) {
    SCOPED_TRACE(row.name);
    RunField(row);
  }
}

TEST(FieldEditors, FieldIsDrawnInItsColoursWithTheFieldCursor) {
  std::string text = "AB";
  // Starts as another shape, so kTall can only come from the callback seeing the editor's cursor.
  CursorShape shape = CursorShape::kNormal;
  ScriptedKeyboard keyboard(Typed("\x1b"), [&] { shape = Console().Cursor(); });
  // The background comes before the foreground in this call, the reverse of SetColours: 1, 14
  // shows as 14/1 in columns 10 and 11.
  EXPECT_EQ(EditTextField(10, 3, 1, 14, 2, text), kKeyEsc);
  EXPECT_EQ(shape, CursorShape::kTall);
  EXPECT_EQ(ConsoleLineColours(Console(), 3), "7/0*9 14/1*2 7/0*69");
}

TEST(FieldEditors, ControlCodesInTheTextStayInsideTheField) {
  std::string text("A\rB\nC", 5);
  ScriptedKeyboard keyboard(Typed("\x1b"));
  EXPECT_EQ(EditTextField(10, 3, 0, 15, 5, text), kKeyEsc);
  EXPECT_EQ(ConsoleBytes(Console(), 3, 10, 14), text);
  // A line feed that was carried out would put the C on this line.
  EXPECT_EQ(ConsoleBytes(Console(), 4, 1, 80), std::string(80, ' '));
}

}  // namespace
