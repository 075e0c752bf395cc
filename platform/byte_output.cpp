// File side of ByteOutput: buffered POSIX writes, failures into DOS codes.
// A full disk may only show when the buffer is flushed; that is still a write
// failure (101), reported by the write or the close that flushed.
#include "platform/byte_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

ByteOutput::~ByteOutput() {
  if (fd_ >= 0) ::close(fd_);
}

void ByteOutput::Create(const std::string& fileName) {
  if (memory_) return;
  if (fd_ >= 0) ::close(fd_);
  used_ = 0;
  fd_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) RecordIoStatus(DosCodeForErrno(errno, FileOperation::kCreate));
}

void ByteOutput::Flush() {
  size_t done = 0;
  while (done < used_ && PeekIoStatus() == 0) {
    ssize_t wrote = ::write(fd_, buffer_ + done, used_ - done);
    if (wrote > 0) {
      done += static_cast<size_t>(wrote);
    } else if (wrote < 0 && errno == EINTR) {
      continue;
    } else {
      RecordIoStatus(wrote == 0 ? kDiskWriteError : DosCodeForErrno(errno, FileOperation::kWrite));
    }
  }
  used_ = 0;
}

void ByteOutput::Close() {
  if (memory_) return;
  if (fd_ < 0) {
    RecordIoStatus(kFileNotOpen);
    return;
  }
  Flush();
  if (::close(fd_) != 0) RecordIoStatus(DosCodeForErrno(errno, FileOperation::kClose));
  fd_ = -1;
}
