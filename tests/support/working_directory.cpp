/*
 * Changes state of the whole process: the current directory for an object's lifetime, and the user
 * or the mounts for good.
 */
#include "tests/support/working_directory.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/run_program.h"

WorkingDirectory::WorkingDirectory(const std::string& path) : previous_(CurrentDirectory()) {
  entered_ = ::chdir(path.c_str()) == 0;
}

WorkingDirectory::~WorkingDirectory() {
  if (::chdir(previous_.c_str()) != 0) std::abort();
}

std::string CurrentDirectory() {
  char* path = ::getcwd(nullptr, 0);
  if (!path) return {};
  std::string text = path;
  std::free(path);
  return text;
}

bool BecomeRunner() {
  if (!RunningAsRoot()) return true;
  // The user goes last, since without root the groups could no longer be changed.
  return ::setgroups(0, nullptr) == 0 && ::setgid(RunnerGid()) == 0 && ::setuid(RunnerUid()) == 0 &&
         ::geteuid() != 0;
}

bool MountSmallDisk(const std::string& folder, const char* size) {
  std::string options = std::string("size=") + size;
  // The mounts are made private before the tmpfs is added, or it could spread to the parent's
  // namespace.
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}
