// The replace-by-rename protocol on Linux. Where the file system has no
// O_TMPFILE, a hidden named temporary file takes its place and is removed on
// every failure path. Whenever the temporary file cannot be made for a reason
// other than a full disk, the target is created in place as a plain create
// would, so the codes recorded for a missing folder or a denied write stay
// those of a plain create.
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/io_status.h"

namespace {

// Symbolic links followed at most, as the kernel's own limit for a path.
constexpr int kMaxLinkHops = 40;
// Attempts at a free temporary name before the failure counts.
constexpr int kNameAttempts = 8;
// Starts with '.': hidden in listings, and never taken for a screen or a font.
constexpr const char* kTemporaryPrefix = ".save-";

bool unnamedFilesAvailable = true;

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Where a chain of symbolic links ends, or why it cannot be followed.
enum class LinkEnd { kFile, kLoop, kProcessFile };

// The file that writing to `fileName` in place would change: a symbolic link
// is followed (also to a target that does not exist yet), so the link stays a
// link. A link into /proc (/dev/stdout, /dev/fd/N) names an open file of the
// process, whose replacement the process would never see.
LinkEnd FollowLinks(const std::string& fileName, std::string& target) {
  target = fileName;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    if (target.starts_with("/proc/")) return LinkEnd::kProcessFile;
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return LinkEnd::kFile;
    char next[4096];
    ssize_t length = ::readlink(target.c_str(), next, sizeof next - 1);
    if (length < 0) return LinkEnd::kFile;
    std::string link(next, static_cast<size_t>(length));
    if (link.empty() || link[0] != '/') link.insert(0, DirectoryOf(target) + "/");
    target = std::move(link);
  }
  return LinkEnd::kLoop;
}

mode_t PlainCreateMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A name in `directory` that is free at the time of asking, or "" without randomness.
std::string TemporaryName(const std::string& directory) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return "";
  std::string name = directory + "/" + kTemporaryPrefix;
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

int OpenUnnamed(const std::string& directory) {
  if (!unnamedFilesAvailable) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// Makes the rename itself durable; a file system that cannot sync a folder
// still has the old or the new file whole, so failures are ignored.
void SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

FileReplacement::~FileReplacement() { Abandon(); }

void FileReplacement::SetUnnamedFilesAvailable(bool available) {
  unnamedFilesAvailable = available;
}

void FileReplacement::Create(const std::string& fileName, ReadOnlyTarget readOnly) {
  Abandon();
  struct stat info;
  hadTarget_ = ::stat(fileName.c_str(), &info) == 0;
  if (hadTarget_ && !S_ISREG(info.st_mode)) return CreateInPlace(fileName);
  LinkEnd end = FollowLinks(fileName, target_);
  if (end == LinkEnd::kLoop) return RecordIoStatus(DosCodeForErrno(ELOOP, FileOperation::kCreate));
  if (end == LinkEnd::kProcessFile) return CreateInPlace(fileName);
  directory_ = DirectoryOf(target_);
  if (hadTarget_) {
    oldMode_ = info.st_mode & 07777;
    oldOwner_ = info.st_uid;
    oldGroup_ = info.st_gid;
  }
  if (hadTarget_ && readOnly == ReadOnlyTarget::kRefused) {
    // The refusal a create in place would meet, without touching the file.
    int probe = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) return RecordIoStatus(DosCodeForErrno(errno, FileOperation::kCreate));
    ::close(probe);
  }
  if (!CreateTemporary()) CreateInPlace(fileName);
}

// False when the target has to be written in place instead.
bool FileReplacement::CreateTemporary() {
  kind_ = Kind::kUnnamed;
  fd_ = OpenUnnamed(directory_);
  for (int attempt = 0; fd_ < 0 && NoUnnamedFiles(errno) && attempt < kNameAttempts; ++attempt) {
    kind_ = Kind::kNamed;
    temporary_ = TemporaryName(directory_);
    if (temporary_.empty()) break;
    fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    int error = errno;
    temporary_.clear();
    kind_ = Kind::kNone;
    // A full disk would have failed the write of a create in place as well,
    // after truncating the old file: report it, keep the old file.
    if (DiskFull(error)) RecordIoStatus(DosCodeForErrno(error, FileOperation::kWrite));
    return DiskFull(error);
  }
  if (TakeOverOwnerAndMode()) return true;
  Abandon();
  return false;
}

// The old file's mode and owner, so that the rename changes the content and
// nothing else; a new file gets a plain create's mode. An owner that cannot
// be kept (a file of someone else) means the file is written in place.
bool FileReplacement::TakeOverOwnerAndMode() {
  if (hadTarget_ && ::fchown(fd_, oldOwner_, oldGroup_) != 0) return false;
  return ::fchmod(fd_, hadTarget_ ? oldMode_ : PlainCreateMode()) == 0;
}

void FileReplacement::CreateInPlace(const std::string& fileName) {
  kind_ = Kind::kInPlace;
  fd_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ >= 0) return;
  kind_ = Kind::kNone;
  RecordIoStatus(DosCodeForErrno(errno, FileOperation::kCreate));
}

// Gives the unnamed file a hidden name in the folder, ready for the rename.
// AT_EMPTY_PATH needs a capability on older kernels; /proc does not.
bool FileReplacement::LinkUnnamed() {
  std::string viaProc = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary_ = TemporaryName(directory_);
    if (temporary_.empty()) break;
    if (::linkat(fd_, "", AT_FDCWD, temporary_.c_str(), AT_EMPTY_PATH) == 0 ||
        ::linkat(AT_FDCWD, viaProc.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) break;
  }
  temporary_.clear();
  return false;
}

void FileReplacement::Commit() {
  if (kind_ == Kind::kNone) return;
  if (kind_ == Kind::kInPlace) {
    int closed = ::close(fd_);
    fd_ = -1;
    kind_ = Kind::kNone;
    if (closed != 0) RecordIoStatus(DosCodeForErrno(errno, FileOperation::kClose));
    return;
  }
  if (::fsync(fd_) != 0) return Finish(DosCodeForErrno(errno, FileOperation::kWrite));
  if (kind_ == Kind::kUnnamed && !LinkUnnamed())
    return Finish(DosCodeForErrno(errno, FileOperation::kCreate));
  int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return Finish(DosCodeForErrno(errno, FileOperation::kClose));
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    return Finish(DosCodeForErrno(errno, FileOperation::kCreate));
  temporary_.clear();
  kind_ = Kind::kNone;
  SyncDirectory(directory_);
}

// Ends a failed commit: the code recorded, the temporary file gone.
void FileReplacement::Finish(int code) {
  Abandon();
  RecordIoStatus(code);
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  kind_ = Kind::kNone;
}

bool FileReplacement::WriteAll(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return true;
}
