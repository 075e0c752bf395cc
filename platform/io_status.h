// The process-wide I/O status of the DOS file services: a failing file
// operation records a DOS error code instead of returning or throwing one.
// While a code is recorded, reads and writes do nothing (a read sees the end of
// its input); opening and closing still act and a failing one replaces the code.
#pragma once

// DOS codes that the file services record.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kDiskReadError = 100;
constexpr int kDiskWriteError = 101;
constexpr int kFileNotOpen = 103;
constexpr int kWriteProtected = 150;
// An errno that DOS has no word for; outside the program's message table.
constexpr int kUnmappedFailure = 199;

enum class FileOperation { kOpenForReading, kCreate, kRead, kWrite, kClose };

// Inline: every byte read or written looks at the status.
namespace io_status_internal {
inline int recordedCode = 0;
}

// Returns the recorded code (0 = none) and clears it.
inline int TakeIoStatus() {
  int code = io_status_internal::recordedCode;
  io_status_internal::recordedCode = 0;
  return code;
}
// Returns the recorded code and leaves it in place.
inline int PeekIoStatus() { return io_status_internal::recordedCode; }
// Records `code`, replacing whatever was recorded; 0 clears.
inline void RecordIoStatus(int code) { io_status_internal::recordedCode = code; }

// The DOS code for an errno that `operation` failed with.
int DosCodeForErrno(int error, FileOperation operation);
