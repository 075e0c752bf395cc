// A new version of a file: replaced only when complete, mode and links kept,
// nothing left behind on any failure; devices, FIFOs and folders that take no
// new file written in place; a full file system keeps the old file whole.
// The named temporary file of file systems without O_TMPFILE is checked too.
#include "platform/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/byte_output.h"
#include "platform/io_status.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory.h"

namespace {

// Every name in a folder but "." and "..", sorted.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list, just like an empty folder.
  if (DIR* directory = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(directory)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(directory);
  }
  // readdir promises no order, so sorting is what lets the tests compare with fixed lists. It also
  // puts a name starting with a dot before "out.txt".
  std::sort(names.begin(), names.end());
  return names;
}

// A failed ASSERT returns only from this helper, and the calling test runs on. The text must go
// out in a single write, so a short write counts as a failure too.
void WriteText(const FileReplacement& file, const std::string& text) {
  ASSERT_EQ(::write(file.Descriptor(), text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
}

// Each test gets its own fixture object and with it its own folder, so the full listings of names
// are not disturbed by other tests.
class FileReplacementTest : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(FileReplacementTest, ReplacesOnlyOnCommitAndLeavesNoNamedFileMeanwhile) {
  std::string target = dir_.WriteFile("out.txt", "old", 0640);
  FileReplacement file;
  file.Create(target);
  // Peek leaves the code where it is, so a failure in Create stops the test here and anything
  // recorded later is still there to be taken after Commit.
  ASSERT_EQ(PeekIoStatus(), 0);
  EXPECT_FALSE(file.InPlace());
  WriteText(file, "new content");
  // Unnamed until complete: a kill now leaves the folder as it was.
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"out.txt"});
  // Opening the target by name still finds the old file, because the new bytes sit in a file that
  // has no name yet.
  EXPECT_EQ(ReadWholeFile(target), "old");
  file.Commit();
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(ReadWholeFile(target), "new content");
  EXPECT_EQ(FileMode(target), 0640);
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"out.txt"});
}

TEST_F(FileReplacementTest, AbandonKeepsTheOldFileAndLeavesNothing) {
  std::string target = dir_.WriteFile("out.txt", "old");
  {
    // The inner blocks end the life of both objects before the folder is looked at, so whatever
    // their destructors do is part of the check.
    FileReplacement file;
    file.Create(target);
    WriteText(file, "half");
    file.Abandon();
  }
  {
    FileReplacement dropped;  // never committed: the destructor abandons
    dropped.Create(dir_ / "new.txt");
    WriteText(dropped, "half");
  }
  EXPECT_EQ(ReadWholeFile(target), "old");
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"out.txt"});
}

// Where the file system has no O_TMPFILE: a hidden named file, renamed over
// the target on commit and removed on every other path.
TEST_F(FileReplacementTest, WithoutUnnamedFilesAHiddenFileIsRemovedOnEveryPath) {
  // This switch belongs to the class and not to one object, so it is set before the first Create.
  FileReplacement::SetUnnamedFilesAvailable(false);
  std::string target = dir_.WriteFile("out.txt", "old", 0640);
  {
    FileReplacement file;
    file.Create(target);
    ASSERT_EQ(PeekIoStatus(), 0);
    WriteText(file, "new content");
    std::vector<std::string> names = Names(dir_.Path());
    // Has to be an ASSERT, as names[0] is read next. The hidden file sorts first because a dot
    // comes before the letters.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[0].starts_with(".save-")) << names[0];
    file.Commit();
  }
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(ReadWholeFile(target), "new content");
  EXPECT_EQ(FileMode(target), 0640);
  {
    FileReplacement file;
    file.Create(target);
    WriteText(file, "half");
    file.Abandon();
    // Uses a target that does not exist yet, so neither the hidden file nor "new.txt" itself may
    // show up in the listing afterwards.
    FileReplacement dropped;
    dropped.Create(dir_ / "new.txt");
    WriteText(dropped, "half");
  }
  EXPECT_EQ(ReadWholeFile(target), "new content");
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"out.txt"});
}

TEST_F(FileReplacementTest, NewFileHasThePlainCreateMode) {
  // A plain create asks for 0666, and 0666 without the bits of 027 is 0640. The mask belongs to
  // the whole process, so it is put back, but only after Commit, so that it covers each step that
  // could settle the mode.
  mode_t previous = ::umask(027);
  FileReplacement file;
  file.Create(dir_ / "new.txt");
  WriteText(file, "x");
  file.Commit();
  ::umask(previous);
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(FileMode(dir_ / "new.txt"), 0640);
}

// Renaming onto the path of a link would replace the link itself, so the new content has to go to
// the file the link leads to. For the dangling link that file is created.
TEST_F(FileReplacementTest, LinksAreFollowedAndStayLinks) {
  std::string real = dir_.WriteFile("sub/real.txt", "old");
  // A relative link is resolved from the folder that holds it, not from the working directory,
  // hence "sub/real.txt" without the path of the test folder.
  ASSERT_EQ(::symlink("sub/real.txt", (dir_ / "link.txt").c_str()), 0);
  ASSERT_EQ(::symlink("sub/missing.txt", (dir_ / "dangling.txt").c_str()), 0);
  for (const char* name : {"link.txt", "dangling.txt"}) {
    SCOPED_TRACE(name);
    FileReplacement file;
    file.Create(dir_ / name);
    WriteText(file, name);
    file.Commit();
    EXPECT_EQ(TakeIoStatus(), 0);
    struct stat info;
    // lstat looks at the link itself, where stat would follow it and report a regular file in
    // either case.
    ASSERT_EQ(::lstat((dir_ / name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadWholeFile(dir_ / name), name);
  }
  EXPECT_EQ(Names(dir_ / "sub"), (std::vector<std::string>{"missing.txt", "real.txt"}));
}

TEST_F(FileReplacementTest, FailuresHaveThePlainCreateCodes) {
  // The two links point at each other, so following them never reaches a file.
  ASSERT_EQ(::symlink("loop.b", (dir_ / "loop.a").c_str()), 0);
  ASSERT_EQ(::symlink("loop.a", (dir_ / "loop.b").c_str()), 0);
  struct Case {
    const char* name;
    std::string path;
    int code;
  };
  const Case cases[] = {
      {"a missing folder is 3", dir_ / "no/out.txt", 3},
      {"a folder is 5", dir_.MakeDir("folder"), 5},
      {"a loop of links is unmapped", dir_ / "loop.a", kUnmappedFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileReplacement file;
    file.Create(c.path);
    // Taking the code also clears it, so that the next case starts without a pending one.
    EXPECT_EQ(TakeIoStatus(), c.code);
    EXPECT_EQ(file.Descriptor(), -1);
  }
  EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"folder", "loop.a", "loop.b"}));
}

TEST_F(FileReplacementTest, DevicesAndFifosAreWrittenInPlace) {
  {
    SCOPED_TRACE("/dev/null");
    FileReplacement file;
    // A rename here would put a regular file where the device node is, so the bytes must go to the
    // device itself.
    file.Create("/dev/null");
    ASSERT_EQ(TakeIoStatus(), 0);
    EXPECT_TRUE(file.InPlace());
    WriteText(file, "gone");
    file.Commit();
    EXPECT_EQ(TakeIoStatus(), 0);
  }
  SCOPED_TRACE("a FIFO with a reader gets the bytes; the FIFO stays a FIFO");
  std::string fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  // The reader must be open first: opening a FIFO only for writing waits for one, or fails if told
  // not to wait. O_NONBLOCK lets this open return although there is no writer yet.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileReplacement file;
  file.Create(fifo);
  ASSERT_EQ(TakeIoStatus(), 0);
  EXPECT_TRUE(file.InPlace());
  WriteText(file, "through");
  file.Commit();
  // Zeroed and longer than the 7 bytes expected, so it can be turned into a string below without a
  // length.
  char bytes[16] = {};
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 7);
  EXPECT_EQ(std::string(bytes), "through");
  ::close(reader);
  struct stat info;
  ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(FileReplacementTest, ReadOnlyTargetRefusedOrReplaced) {
  // Root passes permission checks whatever the mode bits say, so these refusals can only be seen
  // as an ordinary user.
  if (!CanRunUnprivileged()) GTEST_SKIP() << "needs an unprivileged runner";
  std::string target = dir_.WriteFile("ro.txt", "old", 0444);
  RunResult result = RunInChild([&] {
    // Switching user happens in the child, so the parent keeps its own rights. Each step has an
    // exit code of its own, which tells from the failed check below where the child stopped.
    if (!BecomeRunner()) _exit(90);
    FileReplacement refused;
    // Replacing by rename would need write permission on the folder only, so the refusal of a
    // read-only file is a rule of Create and not of the system.
    refused.Create(target);
    if (TakeIoStatus() != 5 || refused.Descriptor() != -1) _exit(91);
    FileReplacement replaced;
    replaced.Create(target, FileReplacement::ReadOnlyTarget::kReplaced);
    if (TakeIoStatus() != 0) _exit(92);
    if (::write(replaced.Descriptor(), "new", 3) != 3) _exit(93);
    replaced.Commit();
    _exit(TakeIoStatus() == 0 ? 0 : 94);
  });
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadWholeFile(target), "new");
  EXPECT_EQ(FileMode(target), 0444);
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"ro.txt"});
}

// A folder the user may not add to: a file the user may write is still
// written (in place, as before); a new name is refused with 5.
TEST_F(FileReplacementTest, FolderWithoutWritePermission) {
  if (!CanRunUnprivileged()) GTEST_SKIP() << "needs an unprivileged runner";
  std::string folder = dir_.MakeDir("locked", 0755);
  std::string target = dir_.WriteFile("locked/out.txt", "old content", 0666);
  // Done after the file is made, as nothing can be added afterwards. The file has mode 0666, so
  // the runner may still write into it.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  RunResult result = RunInChild([&] {
    if (!BecomeRunner()) _exit(90);
    FileReplacement file;
    file.Create(target);
    if (TakeIoStatus() != 0 || !file.InPlace()) _exit(91);
    // Shorter than "old content" on purpose: if the file were not emptied first, the tail of the
    // old text would remain behind "new".
    if (::write(file.Descriptor(), "new", 3) != 3) _exit(92);
    file.Commit();
    if (TakeIoStatus() != 0) _exit(93);
    FileReplacement fresh;
    fresh.Create(folder + "/new.txt");
    _exit(TakeIoStatus() == 5 ? 0 : 94);
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ReadWholeFile(target), "new");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
}

// A small tmpfs filled up, in a mount namespace of a child's own: the write
// fails with 101 at the latest on close, the old file is whole and no
// temporary file is left.
TEST_F(FileReplacementTest, FullFileSystemKeepsTheOldFile) {
  std::string mountPoint = dir_.MakeDir("small");
  RunResult result = RunInChild([&] {
    // Exit code 97 is kept for a mount that is not permitted, which skips the test below instead
    // of failing it.
    if (!MountSmallDisk(mountPoint, "64k")) _exit(97);
    std::string target = mountPoint + "/out.txt";
    std::string old(20000, 'o');
    ByteOutput first;
    first.Create(target);
    first.Write(old);
    first.Close();
    if (TakeIoStatus() != 0) _exit(90);
    for (bool unnamed : {true, false}) {
      FileReplacement::SetUnnamedFilesAvailable(unnamed);
      ByteOutput output;
      output.Create(target);
      if (TakeIoStatus() != 0) _exit(91);
      // The disk holds 64k, so the 20000 old bytes fit but 100000 new ones do not, even on an
      // empty disk. Create must succeed all the same, since space runs out only when data is
      // written.
      output.Write(std::string(100000, 'n'));
      output.Close();
      std::printf("code %d, old file %s,", TakeIoStatus(),
                  ReadWholeFile(target) == old ? "whole" : "damaged");
      for (const std::string& name : Names(mountPoint)) std::printf(" %s", name.c_str());
      std::printf("\n");
    }
  });
  if (result.exitCode == 97) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // One line for each kind of temporary file, unnamed first. Only "out.txt" is listed, so the
  // half-written hidden file of the second round is gone too.
  EXPECT_EQ(result.out,
            "code 101, old file whole, out.txt\n"
            "code 101, old file whole, out.txt\n");
}

}  // namespace
