// Byte output of a DOS file: created (replacing an existing file), written
// and closed through the I/O status. While a code is recorded, writes do
// nothing. The file is replaced only by a complete write: a failed one leaves
// the old file as it was. Output may also go to memory, for fuzzers,
// benchmarks and tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_replacement.h"
#include "platform/io_status.h"

class ByteOutput {
 public:
  ByteOutput() = default;
  explicit ByteOutput(std::string& memory) : memory_(&memory) {}
  ~ByteOutput();
  ByteOutput(const ByteOutput&) = delete;
  ByteOutput& operator=(const ByteOutput&) = delete;

  // Starts the new version of the file; a failure is recorded in the I/O
  // status. An existing file that may not be written is refused.
  void Create(const std::string& fileName);
  // Flushes and closes; the new version replaces the file only when no code
  // is recorded by then. Closing a file that is not open records 103.
  void Close();
  // True between a successful Create and the Close.
  bool IsOpen() const { return file_.Descriptor() >= 0; }

  void Write(uint8_t byte) {
    if (memory_) {
      memory_->push_back(static_cast<char>(byte));
      return;
    }
    if (used_ == sizeof buffer_) Flush();
    if (IsOpen() && PeekIoStatus() == 0) buffer_[used_++] = byte;
  }
  void Write(std::string_view text) {
    if (memory_) {
      memory_->append(text);
      return;
    }
    for (char c : text) Write(static_cast<uint8_t>(c));
  }

 private:
  void Flush();

  std::string* memory_ = nullptr;
  FileReplacement file_;
  size_t used_ = 0;
  uint8_t buffer_[16 * 1024];
};
