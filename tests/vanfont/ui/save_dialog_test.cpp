// The save dialog on a scripted keyboard: its screen, how the three fields
// cycle, what it stores in the font and the workspace, the screen put back
// afterwards, and the file it writes in the current directory.
#include "vanfont/ui/save_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_console.h"
#include "tests/support/console_dump.h"
#include "tests/support/dos_keys.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_keyboard.h"
#include "tests/support/temp_dir.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"

namespace {

// Runs the test inside a folder of its own: the dialog writes to the
// current directory.
class SaveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Given a null buffer, getcwd allocates one itself, so the text is copied into previous_
    // before the buffer is freed.
    char* cwd = ::getcwd(nullptr, 0);
    ASSERT_NE(cwd, nullptr);
    previous_ = cwd;
    std::free(cwd);
    ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
    Reset();
  }
  // Also called before each row of the table test, so one row's edits do not reach the next.
  static void Reset() {
    Console().Reset();
    ResetWorkspace();
  }
  // gtest runs TearDown before it destroys the fixture, so the process has left the folder by the
  // time dir_ goes away.
  void TearDown() override { ASSERT_EQ(::chdir(previous_.c_str()), 0); }

  std::vector<std::string> FilesHere() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  static std::string At(int line, int from, int to) {
    return ConsoleBytes(Console(), line, from, to);
  }

  TempDir dir_;
  std::string previous_;
};

// Only the name before the blanks counts: the field is 8 positions when it
// was never entered, 9 after.
std::string Trimmed(const std::string& text) {
  // For an all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so the result is
  // empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct CycleCase {
  const char* name;
  KeyBytes keys;  // Esc and the answer N follow
  std::string fontName, fileName, description;
};

TEST_F(SaveDialogTest, FieldsCycleAndEscKeepsTheEdits) {
  const std::string noName = "NONAME              ";
  const std::string notSaved = "FONT NOT SAVED           ";
  const std::string noFile = "NONAME";
  // Typed letters arrive in upper case and overwrite from the first position, leaving the rest:
  // "big" over NONAME gives BIGAME. In the "ab" row three Tabs lead back to field 1, where c
  // replaces only the first letter, so ABNAME becomes CBNAME.
  const CycleCase cases[] = {
      {"typing starts in the font name", Typed("big"), "BIGAME              ", noFile, notSaved},
      {"Up in field 1 goes to field 3", Keys({kUp, Typed("z")}), noName, noFile,
       "ZONT NOT SAVED           "},
      {"Tab goes to field 2", Typed("\tx"), noName, "XONAME", notSaved},
      {"Enter and Down go on to field 3", Keys({Typed("\r"), kDown, Typed("q")}), noName, noFile,
       "QONT NOT SAVED           "},
      {"Down in field 3 goes to field 1", Keys({kDown, kDown, kDown, Typed("a")}),
       "AONAME              ", noFile, notSaved},
      {"Up in field 2 goes to field 1", Keys({kDown, kUp, Typed("b")}), "BONAME              ",
       noFile, notSaved},
      {"Tab after field 3 comes back to field 1, edits kept", Typed("ab\t\t\tc"),
       "CBNAME              ", noFile, notSaved},
      {"Esc in a later field keeps every field", Keys({Typed("n\tf\td")}), "NONAME              ",
       "FONAME", "DONT NOT SAVED           "},
  };
  for (const CycleCase& row : cases) {
    SCOPED_TRACE(row.name);
    Reset();
    ScriptedKeyboard keyboard(Keys({row.keys, {kKeyEsc}, Typed("n")}));
    SaveDialog();
    // None left means the dialog read the whole script, including Esc and the answer.
    EXPECT_EQ(keyboard.KeysLeft(), 0u);
    EXPECT_EQ(TextOf(Font().fontName), row.fontName);
    EXPECT_EQ(Trimmed(TheWorkspace().currentFileName), row.fileName);
    EXPECT_EQ(TextOf(Font().description), row.description);
  }
  EXPECT_TRUE(FilesHere().empty());
}

TEST_F(SaveDialogTest, ShowsTitleLabelsFieldsAndHelp) {
  SetText(Font().fontName, "SLANT");
  TheWorkspace().currentFileName = "LONGERNAME";
  std::vector<std::string> lines;
  std::vector<std::string> colours;
  ScriptedKeyboard keyboard(Typed("\x1bn"), [&] {
    // Only the first call records; later calls must not replace the picture taken before Esc was
    // handled.
    if (!lines.empty()) return;
    for (int line = 6; line <= 19; ++line) lines.push_back(At(line, 20, 60));
    for (int line : {7, 9, 16}) colours.push_back(ConsoleLineColours(Console(), line));
  });
  SaveDialog();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[1].substr(13, 14), "SAVE FONT INFO");
  EXPECT_EQ(lines[3].substr(2, 30), "Font Name:SLANT               ");
  EXPECT_EQ(lines[5].substr(2, 22), "File Name:LONGERNA    ");
  EXPECT_EQ(lines[7].substr(2, 38), "Description:FONT NOT SAVED            ");
  EXPECT_EQ(lines[10].substr(4, 33), "Cursor Control: \x1b\x1a\x18\x19 (Arrow Keys)");
  EXPECT_EQ(lines[11].substr(4, 32), "Function: Press [ESC] when done.");
  // A run is text colour/background*count, and the counts of a line add up to its 80 columns: 19 +
  // 13 + 14 + 13 + 1 + 20.
  EXPECT_EQ(colours[0], "7/0*19 8/7*13 15/7*14 8/7*13 15/7*1 7/0*20");
  // A five-letter name is a five-position field; the rest of the 20 stays
  // blank in white on black.
  EXPECT_EQ(colours[1], "7/0*19 8/7*2 0/7*10 15/0*20 8/7*8 15/7*1 7/0*20");
  EXPECT_EQ(colours[2], "7/0*19 8/7*2 15/0*2 14/0*16 10/0*17 15/0*1 8/0*1 8/7*1 15/7*1 7/0*20");
}

TEST_F(SaveDialogTest, PutsTheScreenBackAsItWas) {
  SetColours(12, 3);
  for (int line = 1; line <= 24; ++line) WriteAt(1, line, std::string(80, 'a' + line % 26));
  Console().GotoXY(17, 4);
  // This must be a copy: a reference would compare the console with itself.
  TextConsole before = Console();
  ScriptedKeyboard keyboard(Keys({Typed("xyz\t\t"), kDel, {kKeyEsc}, Typed("n")}));
  SaveDialog();
  for (int line = 1; line <= kConsoleLines; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ConsoleBytes(Console(), line), ConsoleBytes(before, line));
    EXPECT_EQ(ConsoleLineColours(Console(), line), ConsoleLineColours(before, line));
  }
  EXPECT_EQ(Console().CursorColumn(), 17);
  EXPECT_EQ(Console().CursorLine(), 4);
  EXPECT_EQ(Console().Attribute(), before.Attribute());
}

TEST_F(SaveDialogTest, AnswerNKeepsTheEditsAndWritesNothing) {
  // Del empties the whole field and the next letters start at its first position, so the file name
  // ends as AB and not ABNAME. The other two fields are overwritten without Del and keep their
  // tails: FONT over NONAME leaves ME, and the seven characters NEW ONE leave "T SAVED".
  ScriptedKeyboard keyboard(
      Keys({Typed("font\tab"), kDel, Typed("ab\tnew one"), {kKeyEsc}, Typed("n")}));
  SaveDialog();
  EXPECT_EQ(TextOf(Font().fontName), "FONTME              ");
  EXPECT_EQ(TheWorkspace().currentFileName, "AB       ");
  EXPECT_EQ(TextOf(Font().description), "NEW ONET SAVED           ");
  EXPECT_TRUE(FilesHere().empty());
}

TEST_F(SaveDialogTest, ABlankFileNameWritesNothing) {
  // Del blanks the untouched NONAME, so even the answer Y has no name to write under.
  ScriptedKeyboard keyboard(Keys({Typed("\t"), kDel, {kKeyEsc}, Typed("y")}));
  SaveDialog();
  EXPECT_EQ(TheWorkspace().currentFileName, "         ");
  EXPECT_TRUE(FilesHere().empty());
}

TEST_F(SaveDialogTest, AnswerYWritesTheNameWithoutBlanksAndVft) {
  GlyphOf(Font(), 1).cells[GlyphCellIndex(3, 2)] = 0xDB;
  // In a child: a failing save ends the process with its runtime error.
  RunResult result = RunInChild([] {
    ScriptedKeyboard keyboard(Keys({Typed("block\t"), kDel, Typed("ab\t"), {kKeyEsc}, Typed("y")}));
    SaveDialog();
  });
  ASSERT_EQ(result.exitCode, 0) << result.err;
  ASSERT_EQ(FilesHere(), std::vector<std::string>{"AB.VFT"});
  std::string bytes = ReadWholeFile(dir_ / "AB.VFT");
  ASSERT_EQ(bytes.size(), kFontRecordSize);
  // Each text follows its length byte: 8 before VF00000F, 0x14 (20) before the font name, 0x19
  // (25) before the description. The literals are split after \x14 and \x19 because the B of
  // BLOCKE and the F of FONT are hex digits and would join the escape.
  EXPECT_EQ(bytes.substr(0, 30), std::string("\x08VF00000F\x14"
                                             "BLOCKE              ",
                                             30));
  EXPECT_EQ(bytes.substr(30, 26), std::string("\x19"
                                              "FONT NOT SAVED           ",
                                              26));
  // Glyph A: width 3 and height 2 from its one cell, column 3 of row 2.
  EXPECT_EQ(bytes.substr(56, 2), "\x03\x02");
  // The cells of the first glyph start at byte 58, after its width and height. The cast is needed
  // because a signed char would make 0xDB negative.
  EXPECT_EQ(static_cast<uint8_t>(bytes[58 + GlyphCellIndex(3, 2)]), 0xDB);
}

}  // namespace
