// A new version of a file, written so that a failure or a kill never leaves a
// half-written file behind: the content goes to an unnamed file (O_TMPFILE) in
// the target's folder, which is linked in and renamed over the target only
// when complete. Departs from a plain create where it must to keep working:
// a target that is no regular file (a device, a FIFO), a folder that takes no
// new file, or an owner that cannot be kept: then the target is written in place.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class FileReplacement {
 public:
  // Whether an existing target the user may not write is refused, as an
  // in-place create would refuse it, or replaced with its mode kept.
  enum class ReadOnlyTarget { kRefused, kReplaced };

  FileReplacement() = default;
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Opens the new version of `fileName` for writing; a failure is recorded in
  // the I/O status with the code a create of the name would have given.
  void Create(const std::string& fileName, ReadOnlyTarget readOnly = ReadOnlyTarget::kRefused);
  // The descriptor to write the content to; -1 when nothing is open.
  int Descriptor() const { return fd_; }
  // Writes all of `bytes` to the content, riding out partial writes and
  // signals; false, with errno set, when a write fails.
  bool WriteAll(std::span<const uint8_t> bytes);
  // True when the content goes straight into the target.
  bool InPlace() const { return kind_ == Kind::kInPlace; }
  // Puts the new content in place of the target (synced, with the old mode
  // and owner) and closes; a failure is recorded and the old file stays.
  void Commit();
  // Closes and forgets the new content; the target stays as it was (a target
  // written in place keeps what reached it).
  void Abandon();

  // For tests: acts as on a file system without O_TMPFILE, so that the named
  // temporary file's paths can be checked on any machine.
  static void SetUnnamedFilesAvailable(bool available);

 private:
  enum class Kind { kNone, kUnnamed, kNamed, kInPlace };

  bool CreateTemporary();
  void CreateInPlace(const std::string& fileName);
  bool TakeOverOwnerAndMode();
  bool LinkUnnamed();
  void Finish(int code);

  Kind kind_ = Kind::kNone;
  int fd_ = -1;
  std::string target_;     // the file the name leads to, links followed
  std::string directory_;  // the target's folder
  std::string temporary_;  // the named temporary file, while there is one
  bool hadTarget_ = false;
  unsigned oldMode_ = 0;
  unsigned oldOwner_ = 0;
  unsigned oldGroup_ = 0;
};
