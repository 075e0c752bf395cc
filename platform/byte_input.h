// Byte input of a DOS text file: one byte of look-ahead, and the byte 26
// (Ctrl-Z) ends the input wherever it stands. It reads a file through the I/O
// status, or bytes already in memory (fuzzers and benchmarks walk the same
// readers over those). A file read failure records its code and ends the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/io_status.h"

constexpr uint8_t kEndOfFileByte = 26;

// Opens a file for reading and returns its descriptor, never waiting; or -1
// with the failure recorded in the I/O status. A FIFO or device is no input
// file: 2, the code of a file that is not there. A folder opens, and fails at
// the read with 5, as it always did.
int OpenRegularFile(const std::string& fileName);

class ByteInput {
 public:
  ByteInput() = default;
  explicit ByteInput(std::span<const uint8_t> bytes);
  ~ByteInput();
  ByteInput(const ByteInput&) = delete;
  ByteInput& operator=(const ByteInput&) = delete;

  // Opens a regular file for reading, never waiting; a failure is recorded in
  // the I/O status (2 for anything that is not a regular file).
  void Open(const std::string& fileName);
  // Closes the file; closing one that is not open records 103.
  void Close();

  // True at the physical end, before a byte 26, while an I/O code is recorded,
  // and when nothing is open.
  bool AtEnd() {
    if (position_ == stop_ && !Refill()) return true;
    return isFile_ && PeekIoStatus() != 0;
  }
  // The next byte without taking it; only valid when !AtEnd().
  uint8_t Peek() const { return data_[position_]; }
  // Takes the next byte; only valid when !AtEnd().
  uint8_t Read() { return data_[position_++]; }
  // True when the next byte exists and equals `byte` (a look-ahead test).
  bool NextIs(uint8_t byte) { return !AtEnd() && Peek() == byte; }
  // The bytes that can be taken now, from the next one up to a byte 26 or the
  // end of what is buffered; empty when AtEnd(). Skip(count) takes the first
  // `count` of them, so a reader can walk a run of plain bytes in a tight loop.
  std::span<const uint8_t> Available() {
    if (AtEnd()) return {};
    return {data_ + position_, stop_ - position_};
  }
  void Skip(size_t count) { position_ += count; }

 private:
  bool Refill();
  void FindStop();

  const uint8_t* data_ = nullptr;
  size_t position_ = 0;
  size_t length_ = 0;
  size_t stop_ = 0;  // the first byte 26 at or after position_, else length_
  bool isFile_ = false;
  int fd_ = -1;
  std::vector<uint8_t> buffer_;
};
