// Generated programs really compiled (fpc -Mtp) against a recording build of
// VFORLIB (tests/vfor/pascal/vforlib_record.pas) and run: the 80x50 grid it
// prints is compared cell by cell with the screen that was read.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "formats/screen_formats.h"
#include "platform/io_status.h"
#include "tests/support/corpus.h"
#include "tests/support/pascal_build.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Hex(uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Screens made from small formulas, so that many colours and bytes meet the
// 80-character cut in many places.
ScreenBuffer AllBytesScreen() {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  for (int i = 0; i < 12 * kScreenColumns; ++i) {
    int colour = (i / 3) % 32;  // 0..15, then the same blinking
    uint8_t fore = static_cast<uint8_t>(colour < 16 ? colour : colour - 16 + kBlink);
    uint8_t back = static_cast<uint8_t>((i / 7) % 8);
    SetCell(screen, i % kScreenColumns + 1, i / kScreenColumns + 1, fore, back,
            static_cast<uint8_t>(i * 7 % 256));
  }
  return screen;
}

// Fifty rows; some rows are nothing but quotes or constants, which make the
// longest texts between two cuts.
ScreenBuffer FiftyRowScreen() {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  const uint8_t whole[] = {'\'', 13, 10, 26};
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      uint8_t ch = row % 5 == 0
                       ? whole[(row / 5) % 4]
                       : static_cast<uint8_t>(column % 9 == 0 ? ' ' : 'A' + (row + column) % 26);
      if (column == 1 && row % 3 == 0) ch = 13;
      if (column == kScreenColumns && row % 4 == 0) ch = '\'';
      SetCell(screen, column, row, static_cast<uint8_t>(row % 16),
              static_cast<uint8_t>(row / 7 % 8), ch);
    }
  }
  return screen;
}

ScreenBuffer CorpusScreen(char letter, const std::filesystem::path& file) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  FindScreenFormat(letter)->readFile(file.string(), screen);
  EXPECT_EQ(TakeIoStatus(), 0);
  return screen;
}

class RecordedProgram : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!HaveFreePascal()) return;
    dir_ = std::make_unique<TempDir>();
    CopyVforlibUnit(*dir_, "tests/vfor/pascal/vforlib_record.pas");
  }
  static void TearDownTestSuite() { dir_.reset(); }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "fpc (Free Pascal, package fp-compiler) is not installed";
  }

  // Generates, compiles and runs the program of `screen`; checks the grid it
  // drew against the screen as the generator saw it.
  static void ExpectRedrawn(ScreenBuffer screen, const std::string& name) {
    dir_->WriteFile(name + ".pas", PascalProgramFor(screen));
    ASSERT_EQ(CompilePascal(*dir_, name), "");
    RunResult run = RunProgram({*dir_ / name});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    size_t record = run.out.find("VFORLIB RECORD");
    ASSERT_NE(record, std::string::npos) << run.out;
    std::istringstream lines(run.out.substr(record));
    std::string line;
    std::getline(lines, line);
    int lastRow = LastUsedRow(screen, kScreenRows);
    std::getline(lines, line);
    // Cursor at column 1 below the last row, back to light grey on black,
    // nothing written below line 50.
    EXPECT_EQ(line, "1 " + std::to_string(lastRow + 1) + " 7 0");
    int mismatches = 0;
    for (int row = 1; row <= kScreenRows && mismatches < 3; ++row) {
      std::getline(lines, line);
      std::string expected;
      for (int column = 1; column <= kScreenColumns; ++column) {
        ScreenCell cell = row <= lastRow ? CellAt(screen, column, row) : ScreenCell{};
        // Free Pascal reads a NUL byte inside a string literal as a blank;
        // both show the same empty glyph.
        uint8_t ch = cell.ch == 0 ? ' ' : cell.ch;
        expected += Hex(ch) + Hex(AttributeOf(cell));
      }
      SCOPED_TRACE("row " + std::to_string(row) + ", cells as byte and attribute in hex");
      EXPECT_EQ(line, expected);
      if (line != expected) ++mismatches;
    }
  }

  static std::unique_ptr<TempDir> dir_;
};
std::unique_ptr<TempDir> RecordedProgram::dir_;

TEST_F(RecordedProgram, AllByteValuesInManyColours) { ExpectRedrawn(AllBytesScreen(), "allbytes"); }

TEST_F(RecordedProgram, FiftyRowsWithQuotesAndConstants) {
  ExpectRedrawn(FiftyRowScreen(), "fifty");
}

// Real screens: one with many colour changes, one with blinking text.
TEST_F(RecordedProgram, RealAnsiScreens) {
  CORPUS_DIR_OR_SKIP(corpus, "ans");
  const char* files[] = {"x84__rad2m-maxtronics.ans", "retrotxtgo__BLINK.ANS"};
  int count = 0;
  for (const char* file : files) {
    SCOPED_TRACE(file);
    ExpectRedrawn(CorpusScreen('A', corpus / file), "corpus" + std::to_string(++count));
  }
}

}  // namespace
