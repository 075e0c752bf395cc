// The whole shared corpus converted in every direction in one process: each
// screen is first written in every format, then every (reader, writer)
// pair converts it: reset, decode, encode. One item is one screen converted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "formats/screen_formats.h"

namespace {

namespace fs = std::filesystem;

// Measures decoding and encoding together, with all file reading kept outside the timed loop.
// PrepareInputs picks a decoder from each file's folder name and keeps the re-encoded bytes in
// memory, so an Input pairs bytes with the format they are in now, not the one they came from. The
// timed loop then feeds each Input to every writer, reusing one screen and one output string
// throughout.
struct Input {
  const ScreenFormat* format;
  std::string bytes;
};

const ScreenFormat* FormatOfFolder(const std::string& folder) {
  // The two tables run in parallel: "wc3" at index 2 gives 'W'. A folder not listed gives null,
  // and PrepareInputs skips it.
  const char* folders[] = {"mnu", "ans", "wc3", "rgd", "pcb", "txt"};
  const char letters[] = "MAWRPT";
  for (int i = 0; i < 6; ++i)
    if (folder == folders[i]) return FindScreenFormat(letters[i]);
  return nullptr;
}

std::vector<const ScreenFormat*> AllFormats() {
  std::vector<const ScreenFormat*> formats;
  for (char letter : std::string("MAWRPT")) formats.push_back(FindScreenFormat(letter));
  return formats;
}

void Decode(const ScreenFormat& format, const std::string& bytes, ScreenBuffer& screen) {
  // Callers reuse one buffer, so the previous screen is cleared before the decoder runs.
  ResetScreenBuffer(screen);
  ByteInput input(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  format.decode(input, screen);
}

// Every corpus screen written in every format.
std::vector<Input> PrepareInputs() {
  std::vector<Input> inputs;
  ScreenBuffer screen;
  for (const fs::directory_entry& folder : fs::directory_iterator(VFOR_CORPUS_DIR)) {
    const ScreenFormat* format = FormatOfFolder(folder.path().filename().string());
    if (!folder.is_directory() || !format) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
      std::ifstream stream(file.path(), std::ios::binary);
      std::string original{std::istreambuf_iterator<char>(stream), {}};
      for (const ScreenFormat* writer : AllFormats()) {
        // Decoded afresh for each writer, because encode may change the screen it is given: the
        // ANSI writer normalises blanks in place. Encoding twice from one decode could hand the
        // second writer an altered screen.
        Decode(*format, original, screen);
        std::string bytes;
        ByteOutput output(bytes);
        writer->encode(screen, output);
        inputs.push_back({writer, std::move(bytes)});
      }
    }
  }
  return inputs;
}

void BM_ConvertCorpusEveryDirection(benchmark::State& state) {
  std::vector<Input> inputs = PrepareInputs();
  std::vector<const ScreenFormat*> writers = AllFormats();
  if (inputs.empty()) {
    state.SkipWithError("no corpus screens");
    return;
  }
  static ScreenBuffer screen;
  std::string bytes;
  // Reserved before timing starts; clear() then keeps the capacity, so output up to 64 KB costs no
  // allocation inside the loop.
  bytes.reserve(64 * 1024);
  int64_t screens = 0;
  for (auto _ : state) {
    for (const Input& input : inputs)
      for (const ScreenFormat* writer : writers) {
        Decode(*input.format, input.bytes, screen);
        bytes.clear();
        ByteOutput output(bytes);
        writer->encode(screen, output);
        benchmark::DoNotOptimize(bytes.data());
        ++screens;
      }
  }
  state.SetItemsProcessed(screens);
  state.counters["directions"] = static_cast<double>(writers.size() * writers.size());
  // One corpus file becomes 6 inputs, and each goes through 6 writers, so it adds 36 conversions
  // to a round.
  state.counters["screens_per_round"] = static_cast<double>(inputs.size() * writers.size());
}
BENCHMARK(BM_ConvertCorpusEveryDirection)->Unit(benchmark::kMillisecond);

}  // namespace
