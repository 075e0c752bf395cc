// File side of ByteOutput: buffered POSIX writes, failures into DOS codes.
// A full disk may only show when the buffer is flushed; that is still a write
// failure (101), reported by the write or the close that flushed.
#include "platform/byte_output.h"

#include <unistd.h>

#include <cerrno>

ByteOutput::~ByteOutput() = default;

void ByteOutput::Create(const std::string& fileName) {
  if (memory_) return;
  used_ = 0;
  file_.Create(fileName);
}

void ByteOutput::Flush() {
  size_t done = 0;
  while (done < used_ && PeekIoStatus() == 0) {
    ssize_t wrote = ::write(file_.Descriptor(), buffer_ + done, used_ - done);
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
  if (!IsOpen()) {
    RecordIoStatus(kFileNotOpen);
    return;
  }
  Flush();
  if (PeekIoStatus() == 0)
    file_.Commit();
  else
    file_.Abandon();
}
