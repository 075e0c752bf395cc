// The one I/O status of the process, and how Linux failures map onto DOS codes.
#include "platform/io_status.h"

#include <cerrno>

namespace {
int recordedCode = 0;
}

int TakeIoStatus() {
  int code = recordedCode;
  recordedCode = 0;
  return code;
}

int PeekIoStatus() { return recordedCode; }

void RecordIoStatus(int code) { recordedCode = code; }

int DosCodeForErrno(int error, FileOperation operation) {
  switch (error) {
    case ENOENT:
      return operation == FileOperation::kOpenForReading ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kAccessDenied;
    case EROFS:
      return kWriteProtected;
    case ENOSPC:
    case EDQUOT:
      return kDiskWriteError;
    case EIO:
      return operation == FileOperation::kRead ? kDiskReadError : kDiskWriteError;
    default:
      return kUnmappedFailure;
  }
}
