// The browser's roots: mount tables read with their escapes and without
// pseudo file systems, the list of roots (canonical, enterable, no two the
// same directory) and the root a directory is on.
#include "vanfont/ui/browser_roots.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory.h"

namespace {

std::string Joined(const std::vector<std::string>& items) {
  // Expected lists are written as one string, which checks content, order and count in a single
  // comparison.
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : "|") + item;
  return text;
}

std::string Canonical(const std::string& path) {
  // With a null buffer realpath allocates the result, so it has to be freed here. A path that
  // cannot be resolved gives "", and freeing null is harmless.
  char* resolved = ::realpath(path.c_str(), nullptr);
  std::string text = resolved ? resolved : "";
  std::free(resolved);
  return text;
}

TEST(BrowserRoots, MountPointsOfATable) {
  struct Row {
    const char* name;
    const char* table;
    const char* expected;
  };
  // An escape is a backslash and three octal digits: \040 is 32, a space. "\04" is too short and 9
  // is not octal, so both stay as written. The tmpfs rule goes by whole components, so "/run" is
  // dropped and "/runner" kept. The last table has no final newline, yet its last line still
  // counts.
  const Row rows[] = {
      {"real file systems in table order",
       "/dev/vda / ext4 rw 0 0\n/dev/sdb1 /media/usb vfat rw 0 0\n/dev/sdc /srv xfs rw 0 0\n",
       "/|/media/usb|/srv"},
      {"octal escapes: space, tab, newline, backslash",
       "/dev/a /media/My\\040Fonts ext4 rw 0 0\n/dev/b /m/t\\011ab ext4 rw 0 0\n"
       "/dev/c /m/n\\012l ext4 rw 0 0\n/dev/d /m/back\\134slash ext4 rw 0 0\n",
       "/media/My Fonts|/m/t\tab|/m/n\nl|/m/back\\slash"},
      {"a backslash without three octal digits stays",
       "/dev/a /m/x\\04 ext4 rw 0 0\n/dev/b /m/y\\09z ext4 rw 0 0\n", "/m/x\\04|/m/y\\09z"},
      {"pseudo file systems left out",
       "proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\ncgroup /sys/fs/cgroup/cpu cgroup rw 0 0\n"
       "cgroup2 /sys/fs/cgroup/unified cgroup2 rw 0 0\ndevpts /dev/pts devpts rw 0 0\n"
       "mqueue /dev/mqueue mqueue rw 0 0\nbinfmt_misc /x/binfmt binfmt_misc rw 0 0\n"
       "overlay / overlay rw 0 0\n",
       "/"},
      {"tmpfs under the system trees left out, elsewhere kept",
       "tmpfs /run/user/1000 tmpfs rw 0 0\ntmpfs /dev/shm tmpfs rw 0 0\ntmpfs /run tmpfs rw 0 0\n"
       "tmpfs /tmp tmpfs rw 0 0\ntmpfs /runner tmpfs rw 0 0\n",
       "/tmp|/runner"},
      {"lines without three fields or a rooted mount point",
       "\n/dev/a\n/dev/b /only-two\nnone relative ext4 rw 0 0\n/dev/c /ok ext4 rw 0 0", "/ok"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Joined(MountPointsOf(row.table)), row.expected);
  }
}

TEST(BrowserRoots, DriveListIsCanonicalEnterableAndWithoutDuplicates) {
  TempDir temp;
  temp.MakeDir("home");
  temp.MakeDir("usb");
  temp.MakeDir("my fonts");
  temp.WriteFile("a-file", "x");
  ASSERT_EQ(::symlink((temp / "usb").c_str(), (temp / "usb-link").c_str()), 0);
  // The slash operator binds tighter than the plus, so each path is complete before it is joined
  // to the text. The folder with a space is written in its escaped form, as a mount table would
  // hold it.
  std::string table =
      "/dev/vda / ext4 rw 0 0\n"
      "/dev/b " +
      temp / "usb" +
      " vfat rw 0 0\n"
      "/dev/c " +
      temp / "my\\040fonts" +
      " ext4 rw 0 0\n"
      "/dev/d " +
      temp / "gone" +
      " ext4 rw 0 0\n"
      "/dev/e " +
      temp / "a-file" +
      " ext4 rw 0 0\n"
      "/dev/f " +
      temp / "usb-link" +
      " ext4 rw 0 0\n"
      "/dev/g " +
      temp / "home" + " ext4 rw 0 0\n";
  // The list holds resolved paths, so the expected ones must be resolved as well.
  std::string base = Canonical(temp.Path());
  // Home comes right after the top, and its own table line at the end adds nothing. The link
  // resolves to usb, which is already there; "gone" does not exist and "a-file" is no directory.
  EXPECT_EQ(Joined(BuildDriveList(table, temp / "home")),
            "/|" + base + "/home|" + base + "/usb|" + base + "/my fonts");
  // Without a home argument the same folder keeps its place in the table, last.
  EXPECT_EQ(Joined(BuildDriveList(table, "")),
            "/|" + base + "/usb|" + base + "/my fonts|" + base + "/home");
  EXPECT_EQ(Joined(BuildDriveList("", "/")), "/");
  // The top is listed even with an empty table and a home that does not exist.
  EXPECT_EQ(Joined(BuildDriveList("", temp / "gone")), "/");
}

TEST(BrowserRoots, TheProcessDriveListStartsAtTheTopAndHoldsHome) {
  TempDir temp;
  const char* oldHome = std::getenv("HOME");
  // Copied at once, because setenv may invalidate the pointer getenv returned.
  std::string saved = oldHome ? oldHome : "";
  ::setenv("HOME", temp.Path().c_str(), 1);
  // HOME is put back before the first fatal check, which would otherwise leave the function with
  // the variable still changed.
  std::vector<std::string> roots = BuildDriveList();
  if (oldHome)
    ::setenv("HOME", saved.c_str(), 1);
  else
    ::unsetenv("HOME");
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[0], "/");
  EXPECT_EQ(roots[1], Canonical(temp.Path()));
  for (const std::string& root : roots) EXPECT_TRUE(CanEnterDirectory(root)) << root;
}

TEST(BrowserRoots, RootHoldingIsTheLongestParentByWholeComponents) {
  const std::vector<std::string> roots = {"/", "/home/u", "/home/u/mnt", "/media/usb"};
  struct Row {
    const char* directory;
    const char* expected;
  };
  // "/home/user2" begins with the text "/home/u" but lies in another directory, so "/" holds it.
  // Where several roots fit, the longest wins, as for "/home/u/mnt/x".
  const Row rows[] = {
      {"/home/u/fonts", "/home/u"},
      {"/home/u", "/home/u"},
      {"/home/user2", "/"},
      {"/home/u/mnt/x", "/home/u/mnt"},
      {"/", "/"},
      {"/media/usb2/a", "/"},
      {"/media/usb", "/media/usb"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.directory);
    EXPECT_EQ(RootHolding(roots, row.directory), row.expected);
  }
  // With no root above the directory the answer is an empty string.
  EXPECT_EQ(RootHolding({"/media/usb"}, "/home"), "");
}

// Permissions do not stop root, so this runs as the unprivileged user.
TEST(BrowserRoots, RootsThatCannotBeEnteredAreSkipped) {
  if (!CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run as";
  TempDir temp;
  temp.MakeDir("locked", 0);
  // Mode 0111 allows passing through but not reading, which is not enough for a root that must be
  // listed.
  temp.MakeDir("search-only", 0111);
  temp.MakeDir("open");
  std::string table = "/dev/a " + temp / "locked" + " ext4 rw 0 0\n/dev/b " + temp / "search-only" +
                      " ext4 rw 0 0\n/dev/c " + temp / "open" + " ext4 rw 0 0\n";
  RunResult run = RunInChild([&] {
    if (!BecomeRunner()) std::_Exit(99);
    // The locked folder is both a table entry and the home, so neither way in may let it through.
    std::printf("%s", Joined(BuildDriveList(table, temp / "locked")).c_str());
  });
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "/|" + Canonical(temp / "open"));
}

}  // namespace
