// The shipped samples: the ANSI screen drawn by hand and its conversions to
// the five other formats. Each conversion must read back to the ANSI screen's
// cells in what its format keeps, so a stale or damaged sample shows here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "formats/screen_formats.h"
#include "platform/io_status.h"
#include "tests/support/format_keeps.h"
#include "tests/support/temp_dir.h"

namespace {

struct Sample {
  const char* file;
  char letter;
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.file; }

const Sample kAnsiSample{"welcome.ans", 'A'};
const Sample kConversions[] = {{"welcome.mnu", 'M'},
                               {"welcome.wc3", 'W'},
                               {"welcome.rgd", 'R'},
                               {"welcome.pcb", 'P'},
                               {"welcome.txt", 'T'}};

std::string SamplePath(const Sample& sample) {
  return std::string(VFOR_SOURCE_DIR) + "/samples/" + sample.file;
}

ScreenBuffer ReadSample(const Sample& sample) {
  EXPECT_TRUE(FileExists(SamplePath(sample))) << sample.file;
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  FindScreenFormat(sample.letter)->readFile(SamplePath(sample), screen);
  EXPECT_EQ(TakeIoStatus(), 0) << sample.file;
  return screen;
}

class SampleConversion : public testing::TestWithParam<Sample> {};

TEST_P(SampleConversion, ReadsBackToTheAnsiScreenInWhatItsFormatKeeps) {
  ScreenBuffer drawn = ReadSample(kAnsiSample);
  // A screen that failed to load would match a blank conversion.
  ASSERT_GE(LastUsedRow(drawn, kScreenRows), 10);
  ScreenBuffer converted = ReadSample(GetParam());
  std::string report;
  EXPECT_TRUE(
      format_keeps::MatchesKept(drawn, converted, std::string(1, GetParam().letter), report))
      << GetParam().file << ":\n"
      << report;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleConversion, testing::ValuesIn(kConversions),
                         [](const testing::TestParamInfo<Sample>& info) {
                           return std::string(1, info.param.letter);
                         });

}  // namespace
