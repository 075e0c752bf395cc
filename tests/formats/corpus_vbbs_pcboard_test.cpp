// Real VBBS-style and PCBoard screens from the shared corpus: each reads with
// no I/O failure and converts to every built format, and what the VBBS,
// PCBoard and text writers write their own readers read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/screen_formats.h"
#include "tests/support/cell_dump.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const char* folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(VFOR_CORPUS_DIR) / folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Characters a format's reader does not give back as they were written.
std::string_view UnsafeCharacters(char letter) {
  using namespace std::literals;
  switch (letter) {
    case 'M':
      return "\x03\x0a\x0d"sv;
    case 'P':
      return "\x00\x03\x07\x08\x09\x0a\x0c\x0d@"sv;
    case 'T':
      return "\x0a\x0d"sv;
    default:
      return {};
  }
}

bool HoldsAny(const ScreenBuffer& screen, std::string_view characters) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (characters.find(static_cast<char>(CellAt(screen, column, row).ch)) !=
          std::string_view::npos)
        return true;
  return false;
}

// Compares what was written (after the writer's own changes to the screen)
// with what its reader gave back, by what each of these formats keeps.
void ExpectReadBack(char letter, const ScreenBuffer& written, const ScreenBuffer& readBack) {
  int lastRow = LastUsedRow(written, kScreenRows);
  int mismatches = 0;
  for (int row = 1; row <= lastRow && mismatches < 5; ++row)
    for (int column = 1; column <= kScreenColumns && mismatches < 5; ++column) {
      ScreenCell want = CellAt(written, column, row);
      ScreenCell got = CellAt(readBack, column, row);
      bool same = want.ch == got.ch;
      if (letter == 'M') {
        // The VBBS alphabet reads 0 on 0 as 8 on 0, and 7 on 5 as 15 on 5.
        if (want.fore == 0 && want.back == 0) want.fore = 8;
        if (want.fore == 7 && want.back == 5) want.fore = 15;
        same = same && want == got;
      } else if (letter == 'P') {
        // A space's foreground is never written; its background and blink are.
        same =
            same && want.back == got.back &&
            (want.ch == ' ' ? (want.fore & kBlink) == (got.fore & kBlink) : want.fore == got.fore);
      }
      if (same) continue;
      ++mismatches;
      ADD_FAILURE() << "column " << column << " row " << row << ": wrote "
                    << cell_dump::ByteText(want.ch) << ":" << int(want.fore) << "/"
                    << int(want.back) << " read " << cell_dump::ByteText(got.ch) << ":"
                    << int(got.fore) << "/" << int(got.back);
    }
}

void ReadAndConvertEach(char inputLetter, const char* folder) {
  fs::path outDir = fs::temp_directory_path() / ("vfor-corpus-" + std::to_string(::getpid()));
  fs::create_directories(outDir);
  const ScreenFormat& input = *FindScreenFormat(inputLetter);
  ASSERT_TRUE(IsFormatBuilt(input));
  std::vector<fs::path> files = CorpusFiles(folder);
  ASSERT_FALSE(files.empty()) << "no corpus files in " << folder;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    input.readFile(file.string(), screen);
    ASSERT_EQ(TakeIoStatus(), 0);
    EXPECT_NE(cell_dump::ScreenDump(screen), "") << "nothing was read";
    for (char letter : std::string("MAWRPT")) {
      const ScreenFormat* output = FindScreenFormat(letter);
      if (!output || !IsFormatBuilt(*output)) continue;
      SCOPED_TRACE(std::string("to ") + output->name);
      fs::path outFile = outDir / (std::string("out.") + letter);
      ScreenBuffer written = screen;
      output->writeFile(outFile.string(), written);
      ASSERT_EQ(TakeIoStatus(), 0);
      EXPECT_GT(fs::file_size(outFile), 0u);
      ScreenBuffer readBack;
      ResetScreenBuffer(readBack);
      output->readFile(outFile.string(), readBack);
      ASSERT_EQ(TakeIoStatus(), 0);
      if (UnsafeCharacters(letter).empty()) continue;  // not one of the formats compared here
      if (HoldsAny(written, UnsafeCharacters(letter))) {
        // Such characters turn into codes, line ends or spaces: nothing to compare.
        continue;
      }
      ExpectReadBack(letter, written, readBack);
    }
  }
  fs::remove_all(outDir);
}

TEST(CorpusVbbsMenus, ReadAndConvertToEveryBuiltFormat) { ReadAndConvertEach('M', "mnu"); }

TEST(CorpusPcBoardScreens, ReadAndConvertToEveryBuiltFormat) { ReadAndConvertEach('P', "pcb"); }

}  // namespace
