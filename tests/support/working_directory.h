// Tests that walk directories: a scoped change of the process's current
// directory, and giving up root in a child so that permissions bite.
#pragma once

#include <string>

// Changes into `path` for its lifetime, then back to where it was.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  bool Entered() const { return entered_; }

 private:
  std::string previous_;
  bool entered_ = false;
};

// The process's current directory as getcwd gives it.
std::string CurrentDirectory();

// In a forked child only: become the unprivileged runner (user nobody under
// root, else stay as we are). False when that failed.
bool BecomeRunner();

// In a forked child only, as root: mounts a tmpfs of `size` ("64k") at
// `folder`, in a mount namespace of the child's own: a disk that fills up.
// False when that failed.
bool MountSmallDisk(const std::string& folder, const char* size);
