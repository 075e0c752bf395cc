// How Linux failures map onto DOS codes.
#include "platform/io_status.h"

#include <cerrno>

// Folds an errno into a DOS code; the operation matters only for ENOENT and EIO, and unlisted
// values become kUnmappedFailure.
int DosCodeForErrno(int error, FileOperation operation) {
  switch (error) {
    case ENOENT:
      // A create would make the missing file itself, so ENOENT there points to its folder.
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
