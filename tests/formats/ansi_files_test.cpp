// ANSI files on disk: the file layer around the byte walk, the real screens of
// the shared corpus converted to every format built so far, and the program
// converting ANSI to text and back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "formats/ansi.h"
#include "formats/screen_formats.h"
#include "platform/io_status.h"
#include "platform/text_console.h"
#include "tests/support/corpus.h"
#include "tests/support/screen_dump.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class AnsiFiles : public ::testing::Test {
 protected:
  // Runs the ANSI reader and writer against real files and checks bytes, cells and the I/O status
  // they leave. The fixture gives each test its own folder, and PathOf turns a plain name into a
  // path inside it. A test calls the reader or writer, then TakeIoStatus to learn whether the file
  // work succeeded, then compares a screen dump or the raw bytes. The corpus test chains one read
  // to a write in each format, and the last test does the conversion through the vfor binary.
  void SetUp() override {
    // The status outlives a test, so it is taken here and again in TearDown; otherwise a failure
    // left by one test would be reported in the next.
    TakeIoStatus();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process number and test name together keep test programs that run side by side out of each
    // other's folder.
    folder_ = fs::temp_directory_path() /
              ("vfor_ansi_" + std::to_string(::getpid()) + "_" + info->name());
    // Clears what an interrupted run with the same process number may have left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    TakeIoStatus();
    fs::remove_all(folder_);
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

// Binary mode keeps CR LF and byte 26 as they are in the file; the empty braces are the end
// iterator.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Looks at the visible rows and columns, counted from 1, and leaves the margin cells out.
bool HasUsedCell(const ScreenBuffer& screen) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (IsUsedCell(CellAt(screen, column, row))) return true;
  return false;
}

TEST_F(AnsiFiles, ReadingStopsAtCtrlZAndClearsTheConsole) {
  // Gives the console colours and text first, so that the blank cell and attribute 7 checked below
  // can only come from the reader's clearing.
  Console().SetTextColour(14);
  Console().SetBackground(1);
  Console().WriteLine("loading screen.ans...");

  ScreenBuffer screen{};
  ReadAnsiFile(std::string(VFOR_SOURCE_DIR) + "/tests/fixtures/ansi_ctrl_z_sauce.ans", screen);

  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(DumpScreen(screen), "1| 14/0 \"Hi\" 7/0 \" there\"");  // nothing after the byte 26
  EXPECT_EQ(Console().CellAt(1, 1), (ConsoleCell{' ', 7}));
  EXPECT_EQ(Console().Attribute(), 7);
}

TEST_F(AnsiFiles, MissingFileLeavesTheOpenFailureAndABlankScreen) {
  ScreenBuffer screen{};
  // A leftover cell: the dump must be empty afterwards, which shows the screen is reset even when
  // the file cannot be opened.
  SetCell(screen, 3, 3, 4, 1, 'x');
  ReadAnsiFile(PathOf("missing.ans"), screen);
  EXPECT_EQ(TakeIoStatus(), kFileNotFound);  // not replaced by a failing close
  EXPECT_EQ(DumpScreen(screen), "");
}

TEST_F(AnsiFiles, WriteThenReadKeepsTheScreen) {
  ScreenBuffer screen{};
  ResetScreenBuffer(screen);
  SetCell(screen, 1, 1, 14, 1, 'A');
  // Colour 139 is 128 for blink, 8 for bright and 3 for cyan. The pen is already bright from the
  // A, so the writer adds just 5, then 36, and 41 for background 4.
  SetCell(screen, 10, 2, 139, 4, 'B');
  WriteAnsiFile(PathOf("out.ans"), screen);
  ASSERT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(ReadBytes(PathOf("out.ans")),
            "\x1b[0;40m\x1b[2J\x1b[1;33;44mA\r\n\x1b[9C\x1b[5;36;41mB\x1b[0m");

  ScreenBuffer read{};
  ReadAnsiFile(PathOf("out.ans"), read);
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(DumpScreen(read), "1| 14/1 \"A\"\n2| 7/0 ' '*9 139/4 \"B\"");
}

// Every real ANSI screen reads without fault and converts to every format
// that is built; the sanitizer build runs this under ASan and UBSan.
TEST_F(AnsiFiles, CorpusScreensReadAndConvertToEveryBuiltFormat) {
  CORPUS_DIR_OR_SKIP(corpus, "ans");
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    std::string extension = entry.path().extension().string();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension != ".ans") continue;
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    ScreenBuffer screen{};
    ResetScreenBuffer(screen);
    ReadAnsiFile(entry.path().string(), screen);
    ASSERT_EQ(TakeIoStatus(), 0);
    EXPECT_TRUE(HasUsedCell(screen));

    for (char letter : std::string("MAWRPT")) {
      const ScreenFormat* format = FindScreenFormat(letter);
      ASSERT_NE(format, nullptr);
      SCOPED_TRACE(std::string("to ") + format->name);
      // Every format gets its own copy, so a change that one writer makes to the buffer cannot
      // reach the next.
      ScreenBuffer copy = screen;
      std::string output = PathOf(std::string("out.") + letter);
      format->writeFile(output, copy);
      ASSERT_EQ(TakeIoStatus(), 0);
      EXPECT_GT(fs::file_size(output), 0u);
    }
  }
  // Without this a corpus folder holding no .ans file would pass with nothing tested.
  EXPECT_GT(files, 0);
}

// Changes into the folder first, so arguments can use bare file names. Input comes from /dev/null,
// so the program cannot wait for a key. Returns the exit status, or -1 if the shell did not exit
// normally.
int RunVfor(const fs::path& folder, const std::string& arguments) {
  std::string command = "cd '" + folder.string() + "' && '" + VFOR_BINARY + "' " + arguments +
                        " </dev/null >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(AnsiFiles, ProgramConvertsAnsiToTextAndBack) {
  // The screen clear after byte 26 would wipe everything if it were read, so the text in the
  // output shows that reading stopped there. The blanks made by ESC[K are not written to the text
  // file.
  WriteBytes(folder_ / "in.ans", "\x1b[1;31mHi\r\n\x1b[0m  there\x1b[K\x1a\x1b[2J");
  ASSERT_EQ(RunVfor(folder_, "-c in.ans A out.txt T"), 0);
  EXPECT_EQ(ReadBytes(folder_ / "out.txt"), "Hi\r\n  there");

  // Seven blanks are over the writer's limit for plain spaces and become ESC[7C; the final CR LF
  // adds no row.
  WriteBytes(folder_ / "in.txt", "ab\r\n       cd\r\n");
  ASSERT_EQ(RunVfor(folder_, "-c in.txt T out.ans A"), 0);
  EXPECT_EQ(ReadBytes(folder_ / "out.ans"), "\x1b[0;40m\x1b[2Jab\r\n\x1b[7Ccd\x1b[0m");
}

}  // namespace
