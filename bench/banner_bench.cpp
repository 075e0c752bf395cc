// Rendering one line of text as a banner, in process: the layout and the
// terminal text of a sample font and of a colour font from the corpus.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "banner/banner_layout.h"
#include "banner/banner_output.h"
#include "banner/font_loading.h"

namespace {

constexpr const char* kLine = "The quick brown fox jumps over 13 lazy dogs";

void RenderLine(benchmark::State& state, const std::string& path, bool colour) {
  FontLoadResult loaded = LoadBannerFont(path, 1, 0);
  if (!loaded.error.empty()) {
    state.SkipWithError((path + ": " + loaded.error).c_str());
    return;
  }
  for (auto _ : state) {
    BannerLayout layout = LayOutBanner(loaded.font, kLine, 80, BannerAlignment::Left);
    std::string text = RenderBannerText(layout.rows, {colour, false});
    benchmark::DoNotOptimize(text);
  }
}

void BM_SampleFontLine(benchmark::State& state) {
  RenderLine(state, VFOR_SOURCE_DIR "/samples/fonts/BIGBLOCK.VFT", false);
}
BENCHMARK(BM_SampleFontLine);

void BM_CorpusColourFontLine(benchmark::State& state) {
  RenderLine(state, VFOR_CORPUS_DIR "/tdf/sadconsole__BIGICE_F.TDF", true);
}
BENCHMARK(BM_CorpusColourFontLine);

}  // namespace
