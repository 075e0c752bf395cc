// Reading and listing a folder of 1,000 TDF files (about 20 MB), as
// `vanfont --list` does: the files are made once in a temporary folder from
// the font records of the samples, chained until each is about 20 KB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "vanfont/cli/font_listing.h"
#include "vanfont/font/tdf_reader.h"

namespace {

namespace fs = std::filesystem;

// Builds a folder of synthetic font files from real font records, then times reading each file and
// formatting a list line for each font in it. SampleRecords cuts the sample files into single
// records, and the Folder constructor joins them again behind one file id until each file is large
// enough. Folder owns the directory on disk and removes it when destroyed.
constexpr int kFileCount = 1000;
constexpr size_t kTargetFileSize = 20000;
constexpr size_t kIdSize = 20;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every font record of the samples, found by following their block sizes.
std::vector<std::string> SampleRecords() {
  std::vector<std::string> records;
  for (const auto& entry : fs::directory_iterator(fs::path(VFOR_CORPUS_DIR) / "tdf")) {
    std::string bytes = ReadBytes(entry.path());
    // Starts past the file id and stops at the first place without a full 213-byte header or the
    // four-byte marker. The explicit length 4 is needed because the marker contains a zero byte.
    for (size_t at = kIdSize;
         at + 213 <= bytes.size() && bytes.compare(at, 4, "\x55\xaa\x00\xff", 4) == 0;) {
      // The block size is two bytes, low byte first, and excludes the header: 0x10 0x27 is 10000,
      // so the record takes 10213 bytes. The casts keep bytes above 127 from turning negative.
      size_t length =
          213 + (static_cast<uint8_t>(bytes[at + 23]) | static_cast<uint8_t>(bytes[at + 24]) << 8);
      records.push_back(bytes.substr(at, length));
      at += length;
    }
  }
  return records;
}

struct Folder {
  fs::path path;
  size_t bytes = 0;

  Folder() {
    path = fs::temp_directory_path() / ("tdf-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    std::vector<std::string> records = SampleRecords();
    std::string id =
        ReadBytes(fs::path(VFOR_CORPUS_DIR) / "tdf" / "sadconsole__ABBADON.TDF").substr(0, kIdSize);
    for (int n = 0; n < kFileCount; ++n) {
      std::string file = id;
      // File n starts at record n, wrapping round, so with 10 records file 12 starts at record 2.
      // Only whole records are added, so a file may end somewhat over the target size.
      for (size_t next = n; file.size() < kTargetFileSize; ++next)
        file += records[next % records.size()];
      std::ofstream(path / ("FONT" + std::to_string(n) + ".TDF"), std::ios::binary) << file;
      bytes += file.size();
    }
  }
  ~Folder() { fs::remove_all(path); }
};

void BM_ReadAndListTdfFolder(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count; the files are built on the first call and removed at program exit.
  static Folder folder;
  size_t fonts = 0;
  for (auto _ : state) {
    std::string listing;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
      TdfReadResult result = ReadTdfFile(entry.path().string());
      for (size_t i = 0; i < result.bundle.fonts.size(); ++i)
        listing += TdfListLine(static_cast<int>(i) + 1, result.bundle.fonts[i]);
      fonts += result.bundle.fonts.size();
    }
    benchmark::DoNotOptimize(listing);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.bytes));
  state.counters["files"] = kFileCount;
  state.counters["MB"] = static_cast<double>(folder.bytes) / 1e6;
  // The total grew over all iterations, so dividing gives the fonts in one pass.
  state.counters["fonts"] = static_cast<double>(fonts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadAndListTdfFolder)->Unit(benchmark::kMillisecond);

}  // namespace
