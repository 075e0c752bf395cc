// The other places the font browser offers besides the current directory's
// own entries: on Linux there are no drive letters, so the roots are "/", the
// user's home directory and the mount points of real file systems. A root is
// kept in its canonical form (symbolic links resolved), which is what getcwd
// reports, so roots and the current directory compare as plain paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The mount points of the real file systems in a mount table (the text of
// /proc/self/mounts or /etc/mtab), in table order, their octal escapes
// (\040 for a space and the like) decoded. Pseudo file systems (proc, sysfs,
// cgroup, devpts, ...) and everything mounted under /proc, /sys, /dev and /run
// are left out; a tmpfs elsewhere, such as /tmp, is a place to keep files and
// stays.
std::vector<std::string> MountPointsOf(std::string_view mountTable);

// "/", then `home`, then the mount points of `mountTable`; each one resolved
// to its canonical path, left out when it cannot be entered (not a directory
// that can be read and searched) or when it is the same directory as one
// before it. An empty `home` is skipped.
std::vector<std::string> BuildDriveList(std::string_view mountTable, const std::string& home);
// The same for this process: its mount table and $HOME.
std::vector<std::string> BuildDriveList();

// The root that `directory` is on: the longest of `roots` that is the
// directory itself or one of its parents (whole path components, so /home/a
// is not on /home/ab). Empty when there is none.
std::string RootHolding(const std::vector<std::string>& roots, std::string_view directory);

// True when `path` is a directory that can be read and searched.
bool CanEnterDirectory(const std::string& path);
