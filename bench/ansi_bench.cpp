// Reading and writing a full 80x50 ANSI screen from bytes in memory. Two
// screens: drawn art from the shared corpus that runs past row 50, and a
// synthetic worst case with a block or letter in every cell and a colour
// change at random about every third cell. Target: read + write under 10
// microseconds per screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "formats/ansi.h"

namespace {

std::string DenseScreenBytes() {
  constexpr const char* kChanges[] = {"\x1b[1;33m", "\x1b[0;31;44m", "\x1b[36m", "\x1b[1;5;37;41m",
                                      "\x1b[0m",    "\x1b[32;40m",   "\x1b[45m", "\x1b[0;1;34;46m"};
  constexpr char kCharacters[] = "\xB0\xB1\xB2\xDB\xDC\xDF Aa#.";
  std::string bytes = "\x1b[0;40m\x1b[2J";
  uint32_t state = 7;
  auto next = [&state](uint32_t range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  for (int row = 1; row <= 50; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (next(3) == 0) bytes += kChanges[next(8)];
      bytes += kCharacters[next(sizeof kCharacters - 1)];
    }
    if (row < 50) bytes += "\r\n";
  }
  return bytes + "\x1b[0m";
}

// 73 lines of block art: the reader stops once it leaves row 50.
std::string CorpusScreenBytes() {
  std::ifstream in(std::string(VFOR_CORPUS_DIR) + "/ans/x84__mkk-rmix.ans", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::span<const uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

void BM_AnsiReadAndWriteScreen(benchmark::State& state, const std::string& bytes) {
  if (bytes.empty()) state.SkipWithError("no input screen");
  ScreenBuffer screen;
  std::string written;
  for (auto _ : state) {
    ByteInput input(AsBytes(bytes));
    DecodeAnsi(input, screen);
    written.clear();
    ByteOutput output(written);
    EncodeAnsi(screen, output);
    benchmark::DoNotOptimize(written.data());
  }
  state.counters["input_bytes"] = static_cast<double>(bytes.size());
  state.counters["output_bytes"] = static_cast<double>(written.size());
}
BENCHMARK_CAPTURE(BM_AnsiReadAndWriteScreen, corpus_art, CorpusScreenBytes());
BENCHMARK_CAPTURE(BM_AnsiReadAndWriteScreen, dense_random, DenseScreenBytes());

void BM_AnsiReadScreen(benchmark::State& state, const std::string& bytes) {
  ScreenBuffer screen;
  for (auto _ : state) {
    ByteInput input(AsBytes(bytes));
    DecodeAnsi(input, screen);
    benchmark::DoNotOptimize(&screen);
  }
}
BENCHMARK_CAPTURE(BM_AnsiReadScreen, corpus_art, CorpusScreenBytes());
BENCHMARK_CAPTURE(BM_AnsiReadScreen, dense_random, DenseScreenBytes());

void BM_AnsiWriteScreen(benchmark::State& state, const std::string& bytes) {
  ScreenBuffer decoded;
  ByteInput input(AsBytes(bytes));
  DecodeAnsi(input, decoded);
  std::string written;
  for (auto _ : state) {
    ScreenBuffer screen = decoded;  // the writer normalises the screen it is given
    written.clear();
    ByteOutput output(written);
    EncodeAnsi(screen, output);
    benchmark::DoNotOptimize(written.data());
  }
}
BENCHMARK_CAPTURE(BM_AnsiWriteScreen, corpus_art, CorpusScreenBytes());
BENCHMARK_CAPTURE(BM_AnsiWriteScreen, dense_random, DenseScreenBytes());

}  // namespace
