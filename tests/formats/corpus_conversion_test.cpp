// Every real screen in the shared corpus, read by the reader of its folder,
// converted to every format and read back. Where the screen holds no byte that
// the output format takes for a code, the result must keep what that format
// keeps (tests/support/format_keeps.cpp). A few conversions also run through
// the real program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/screen_formats.h"
#include "tests/support/cell_dump.h"
#include "tests/support/corpus.h"
#include "tests/support/format_keeps.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct CorpusFile {
  std::string path;
  char letter;
};

char LetterOfFolder(const std::string& folder) {
  if (folder == "ans") return 'A';
  if (folder == "mnu") return 'M';
  if (folder == "pcb") return 'P';
  if (folder == "rgd") return 'R';
  if (folder == "txt") return 'T';
  if (folder == "wc3") return 'W';
  return '\0';
}

std::vector<CorpusFile> CorpusFiles(const fs::path& corpus) {
  std::vector<CorpusFile> files;
  for (const fs::directory_entry& folder : fs::directory_iterator(corpus)) {
    char letter = LetterOfFolder(folder.path().filename().string());
    if (!folder.is_directory() || letter == '\0') continue;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
      if (file.is_regular_file()) files.push_back({file.path().string(), letter});
  }
  return files;
}

TEST(CorpusConversion, EveryFileToEveryFormatReadsBack) {
  CORPUS_DIR_OR_SKIP(corpus, "");
  std::vector<CorpusFile> files = CorpusFiles(corpus);
  ASSERT_FALSE(files.empty()) << "no screen files in " << corpus;
  for (const CorpusFile& file : files) {
    const ScreenFormat& input = *FindScreenFormat(file.letter);
    ScreenBuffer screen = cell_dump::DecodeBytes(input.decode, cell_dump::FileBytes(file.path));
    for (char outputLetter : std::string("MAWRPT")) {
      const ScreenFormat& output = *FindScreenFormat(outputLetter);
      SCOPED_TRACE(file.path + " to " + outputLetter);
      std::string bytes = cell_dump::EncodeScreen(output.encode, screen);
      EXPECT_FALSE(bytes.empty());
      ScreenBuffer result = cell_dump::DecodeBytes(output.decode, bytes);
      if (!format_keeps::RuleCovers(outputLetter, screen)) continue;
      std::string report;
      EXPECT_TRUE(format_keeps::MatchesKept(screen, result, std::string(1, outputLetter), report))
          << format_keeps::KeepsOf(outputLetter).rule << "\n"
          << report;
    }
  }
}

// The real program on a few files: exit code 0 and the same bytes as the
// format layer writes in-process.
TEST(CorpusConversion, RealProgramConverts) {
  CORPUS_DIR_OR_SKIP(corpus, "");
  struct Case {
    const char* input;
    char inputLetter;
    char outputLetter;
  };
  const Case cases[] = {
      {"rgd/retrotxtgo__TCC.RG", 'R', 'W'},   {"wc3/retrotxtgo__TCC.BBS", 'W', 'R'},
      {"rgd/vision3__USERCFG.ANS", 'R', 'T'}, {"txt/x84__po-79c.txt", 'T', 'W'},
      {"pcb/retrotxtgo__TCC.PCB", 'P', 'R'},  {"ans/x84__us-path.ans", 'A', 'W'},
      {"mnu/wwiv__xfer.mnu", 'M', 'R'},
  };
  TempDir directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const ScreenFormat& input = *FindScreenFormat(c.inputLetter);
    const ScreenFormat& output = *FindScreenFormat(c.outputLetter);
    std::string inputPath = (corpus / c.input).string();
    std::string outputPath = directory / (std::string("OUT.") + c.outputLetter);
    std::string stdoutPath = directory / "stdout";
    std::string command = std::string("cd '") + (directory / "") + "' && '" VFOR_BINARY "' -c '" +
                          inputPath + "' " + c.inputLetter + " '" + outputPath + "' " +
                          c.outputLetter + " > '" + stdoutPath + "' 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << cell_dump::FileBytes(stdoutPath);
    ScreenBuffer screen = cell_dump::DecodeBytes(input.decode, cell_dump::FileBytes(inputPath));
    EXPECT_EQ(cell_dump::FileBytes(outputPath), cell_dump::EncodeScreen(output.encode, screen));
    // The status line comes with the help screen, once the exit shows the console.
    std::string shown = cell_dump::FileBytes(stdoutPath);
    // A long status line wraps onto the next console line, and a line's
    // trailing blank is not printed: compare without line ends and blanks.
    std::string joined;
    for (char ch : shown)
      if (ch != '\n' && ch != ' ') joined += ch;
    EXPECT_NE(joined.find("convertedto"), std::string::npos) << shown;
  }
}

}  // namespace
