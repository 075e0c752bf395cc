// File side of ByteInput: POSIX reads into a buffer, failures into DOS codes.
#include "platform/byte_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr size_t kBufferSize = 64 * 1024;
}  // namespace

// Opens without waiting (a FIFO or device put where the file was found would
// block a plain open for ever), then reads as usual.
int OpenRegularFile(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    RecordIoStatus(DosCodeForErrno(errno, FileOperation::kOpenForReading));
    return -1;
  }
  struct stat info;
  int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))) {
    RecordIoStatus(kFileNotFound);
  } else if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    RecordIoStatus(DosCodeForErrno(errno, FileOperation::kOpenForReading));
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

ByteInput::ByteInput(std::span<const uint8_t> bytes) : data_(bytes.data()), length_(bytes.size()) {
  FindStop();
}

ByteInput::~ByteInput() {
  if (fd_ >= 0) ::close(fd_);
}

void ByteInput::Open(const std::string& fileName) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  isFile_ = true;
  data_ = nullptr;
  position_ = length_ = stop_ = 0;
  int fd = OpenRegularFile(fileName);
  if (fd < 0) return;
  fd_ = fd;
  buffer_.resize(kBufferSize);
  data_ = buffer_.data();
}

void ByteInput::Close() {
  if (fd_ < 0) {
    RecordIoStatus(kFileNotOpen);
    return;
  }
  if (::close(fd_) != 0) RecordIoStatus(DosCodeForErrno(errno, FileOperation::kClose));
  fd_ = -1;
  data_ = nullptr;
  position_ = length_ = stop_ = 0;
}

// Nothing past a byte 26 is input, so the input ends there without a refill.
void ByteInput::FindStop() {
  const void* stop = length_ == 0 ? nullptr : std::memchr(data_, kEndOfFileByte, length_);
  stop_ = stop ? static_cast<size_t>(static_cast<const uint8_t*>(stop) - data_) : length_;
}

bool ByteInput::Refill() {
  if (stop_ < length_ || fd_ < 0 || PeekIoStatus() != 0) return false;
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      position_ = 0;
      length_ = static_cast<size_t>(got);
      FindStop();
      return true;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    RecordIoStatus(DosCodeForErrno(errno, FileOperation::kRead));
    return false;
  }
}
