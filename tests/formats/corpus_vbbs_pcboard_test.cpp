// Real VBBS-style and PCBoard screens through the file layer: ReadVbbsFile and
// ReadPcBoardFile open, read and close them with no I/O failure and fill the
// screen exactly as the byte walk does, and every built writer puts on disk
// exactly the bytes of its encoder. (What each conversion keeps is checked on
// the byte layer in corpus_conversion_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/screen_formats.h"
#include "tests/support/cell_dump.h"
#include "tests/support/corpus.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

void ExpectFileLayerMatchesByteLayer(char inputLetter, const fs::path& folder) {
  const ScreenFormat& input = *FindScreenFormat(inputLetter);
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no corpus files in " << folder;
  TempDir directory;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    ScreenBuffer screen = cell_dump::BlankScreen();
    input.readFile(file.string(), screen);
    ASSERT_EQ(TakeIoStatus(), 0);
    std::string dump = cell_dump::DumpScreen(screen);
    EXPECT_NE(dump, "") << "nothing was read";
    EXPECT_EQ(dump, cell_dump::DumpScreen(
                        cell_dump::DecodeBytes(input.decode, cell_dump::FileBytes(file.string()))));
    for (char letter : std::string("MAWRPT")) {
      const ScreenFormat& output = *FindScreenFormat(letter);
      SCOPED_TRACE(std::string("to ") + output.name);
      std::string outFile = directory / (std::string("OUT.") + letter);
      ScreenBuffer written = screen;
      output.writeFile(outFile, written);
      ASSERT_EQ(TakeIoStatus(), 0);
      EXPECT_EQ(cell_dump::FileBytes(outFile), cell_dump::EncodeScreen(output.encode, screen));
    }
  }
}

TEST(CorpusVbbsMenus, FileLayerMatchesByteLayer) {
  CORPUS_DIR_OR_SKIP(menus, "mnu");
  ExpectFileLayerMatchesByteLayer('M', menus);
}

TEST(CorpusPcBoardScreens, FileLayerMatchesByteLayer) {
  CORPUS_DIR_OR_SKIP(screens, "pcb");
  ExpectFileLayerMatchesByteLayer('P', screens);
}

}  // namespace
