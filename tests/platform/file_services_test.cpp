// The DOS file services on POSIX: the I/O status rules, byte input and output
// through it, errno to DOS codes, attribute words and the PATH search.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "platform/dos_files.h"
#include "platform/io_status.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Everything a ByteInput yields until its end.
std::string Drain(ByteInput& input) {
  // AtEnd is asked before each Read. It also turns true on a recorded failure, so a broken input
  // gives the bytes read so far and the caller has to look at the status.
  std::string bytes;
  while (!input.AtEnd()) bytes += static_cast<char>(input.Read());
  return bytes;
}

class FileServices : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST(DosCodeForErrno, Table) {
  struct Case {
    int error;
    FileOperation operation;
    int expected;
  };
  // The operation matters as much as the errno: ENOENT is 2 when opening for reading but 3 when
  // creating, where it means a missing folder. EIO is 100 on a read and 101 on a write or close.
  const Case cases[] = {
      {ENOENT, FileOperation::kOpenForReading, 2},
      {ENOENT, FileOperation::kCreate, 3},
      {ENOTDIR, FileOperation::kCreate, 3},
      {EMFILE, FileOperation::kOpenForReading, 4},
      {EACCES, FileOperation::kCreate, 5},
      {EPERM, FileOperation::kCreate, 5},
      {EISDIR, FileOperation::kRead, 5},
      {EROFS, FileOperation::kCreate, 150},
      {ENOSPC, FileOperation::kWrite, 101},
      {ENOSPC, FileOperation::kClose, 101},
      {EIO, FileOperation::kRead, 100},
      {EIO, FileOperation::kWrite, 101},
      {EIO, FileOperation::kClose, 101},
      {EXDEV, FileOperation::kCreate, kUnmappedFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("errno " + std::to_string(c.error) + " operation " +
                 std::to_string(static_cast<int>(c.operation)));
    EXPECT_EQ(DosCodeForErrno(c.error, c.operation), c.expected);
  }
  // Codes outside the message table fall to its last row.
  EXPECT_GT(kUnmappedFailure, 162);
}

TEST(ByteInputFromMemory, CtrlZEndsAndLookAheadDoesNotTake) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and "cd"
  // would become part of it.
  const std::string bytes =
      "ab\x1a"
      "cd";
  ByteInput input(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(input.NextIs('a'));
  // Tests two things at once: the question before it did not take the a, and NextIs looks no
  // further than the next byte.
  EXPECT_FALSE(input.NextIs('b'));
  EXPECT_EQ(Drain(input), "ab");
  EXPECT_FALSE(input.NextIs(26));  // byte 26 is the end, not a byte
  // A zero byte must not stand for the end, so NextIs(0) has to be false when nothing is left.
  ByteInput empty(std::span<const uint8_t>{});
  EXPECT_TRUE(empty.AtEnd());
  EXPECT_FALSE(empty.NextIs(0));
}

TEST_F(FileServices, ByteInputReadsAFileAcrossItsBuffer) {
  std::string content;
  // The pattern repeats every 23 bytes, which does not divide a buffer size that is a power of
  // two. A block lost or read twice would therefore shift the letters and show.
  for (int i = 0; i < 200000; ++i) content += static_cast<char>('A' + i % 23);
  std::string path = dir_.WriteFile("big.txt", content +
                                                   "\x1a"
                                                   "after");
  ByteInput input;
  input.Open(path);
  EXPECT_EQ(Drain(input), content);
  input.Close();
  EXPECT_EQ(TakeIoStatus(), 0);
}

TEST_F(FileServices, ByteInputFailuresAndThePendingCode) {
  std::string path = dir_.WriteFile("in.txt", "data");
  {
    SCOPED_TRACE("a missing file records 2 and reads as empty");
    ByteInput input;
    input.Open(dir_ / "missing.txt");
    EXPECT_TRUE(input.AtEnd());
    EXPECT_EQ(TakeIoStatus(), 2);
  }
  {
    SCOPED_TRACE("closing a file that is not open records 103");
    ByteInput input;
    input.Close();
    EXPECT_EQ(TakeIoStatus(), 103);
  }
  {
    SCOPED_TRACE("while a code is pending the open acts but reads see the end");
    // The status is shared by the whole process and not kept per file, so a code from elsewhere is
    // enough to make this input look empty. Neither the open nor the close clears it.
    RecordIoStatus(101);
    ByteInput input;
    input.Open(path);
    EXPECT_TRUE(input.AtEnd());
    input.Close();
    EXPECT_EQ(TakeIoStatus(), 101);
  }
  {
    SCOPED_TRACE("a failing open replaces the pending code");
    RecordIoStatus(101);
    ByteInput input;
    input.Open(dir_ / "missing.txt");
    EXPECT_EQ(TakeIoStatus(), 2);
  }
  {
    SCOPED_TRACE("a code recorded in the middle ends the input");
    ByteInput input;
    input.Open(path);
    // Read is only called once AtEnd has said no, and that call may already fill the buffer.
    ASSERT_FALSE(input.AtEnd());
    EXPECT_EQ(input.Read(), 'd');
    RecordIoStatus(100);
    // Three bytes of "data" are still unread, yet the recorded code hides them.
    EXPECT_TRUE(input.AtEnd());
    // Clears the code, which would otherwise still be pending in the next block.
    TakeIoStatus();
  }
  {
    SCOPED_TRACE("a folder opens but cannot be read: 5");
    ByteInput input;
    // Linux lets a folder be opened for reading and fails only on the read, with EISDIR, which the
    // table above turns into 5.
    input.Open(dir_.Path());
    EXPECT_TRUE(input.AtEnd());
    EXPECT_EQ(TakeIoStatus(), 5);
  }
}

// Opening an input never waits: a FIFO is refused at once as no file (2).
TEST_F(FileServices, InputFifoIsRefusedWithoutBlocking) {
  // An ordinary open for reading would wait here, because no writer ever comes.
  std::string fifo = dir_ / "screen.ans";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  RunResult result = RunInChild([&] {
    ::alarm(5);  // a blocking open would end the child by the signal
    ByteInput input;
    input.Open(fifo);
    _exit(TakeIoStatus() == kFileNotFound && input.AtEnd() ? 0 : 91);
  });
  EXPECT_EQ(result.exitCode, 0);
}

TEST_F(FileServices, ByteOutputWritesAndReportsFailures) {
  struct Case {
    const char* name;
    std::string file;
    int pendingBefore;    // recorded before Create
    int afterCreate;      // the code after Create; nonzero ends the case there
    int afterClose;       // the code after the writes and Close
    const char* content;  // nullptr: not looked at
  };
  const Case cases[] = {
      {"plain write", dir_ / "out.txt", 0, 0, 0, "hello"},
      {"a missing folder is 3", dir_ / "no/out.txt", 0, 3, 0, nullptr},
      {"a folder is 5", dir_.Path(), 0, 5, 0, nullptr},
      {"a full device is 101 at the latest on close", "/dev/full", 0, 0, 101, nullptr},
      {"with a code pending nothing replaces the file", dir_.WriteFile("pending.txt", "old"), 100,
       100, 100, "old"},
      {"a failing create replaces the pending code", dir_ / "no/x.txt", 100, 3, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case before this one ended by taking the code, so only the code given here can be
    // pending when Create runs.
    RecordIoStatus(c.pendingBefore);
    ByteOutput output;
    output.Create(c.file);
    ASSERT_EQ(PeekIoStatus(), c.afterCreate);
    // A code that differs from the pending one can only come from Create. With 100 pending and 100
    // afterwards the case goes on, and the writes and the close must leave "old" in the file.
    if (c.afterCreate != c.pendingBefore) {  // the create failed: a writer stops here
      TakeIoStatus();
      continue;
    }
    // Mixes strings and a single character to show that they come out in the order of the calls,
    // as "hello".
    output.Write("hel");
    output.Write('l');
    output.Write(std::string_view("o"));
    output.Close();
    EXPECT_EQ(TakeIoStatus(), c.afterClose);
    if (c.content) {
      EXPECT_EQ(ReadWholeFile(c.file), c.content);
    }
  }
  ByteOutput notOpen;
  notOpen.Close();
  EXPECT_EQ(TakeIoStatus(), 103);
}

TEST_F(FileServices, ByteOutputLargerThanItsBuffer) {
  std::string content;
  // The values run from 0 to 250 and so include zero, line feed and byte 26, which must be written
  // unchanged. The end marker of the input has no meaning here.
  for (int i = 0; i < 100000; ++i) content += static_cast<char>(i % 251);
  ByteOutput output;
  output.Create(dir_ / "big.bin");
  output.Write(content);
  output.Close();
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(ReadWholeFile(dir_ / "big.bin"), content);
}

TEST_F(FileServices, AttributeWords) {
  struct Case {
    const char* name;
    std::string path;
    std::optional<uint16_t> expected;
  };
  // A single write bit for anyone is enough to count as writable: 0464 has one for the group only.
  // A missing file gives no value, which differs from the 0 of a plain writable file.
  const Case cases[] = {
      {"writable file", dir_.WriteFile("rw.txt", "", 0644), 0},
      {"group-writable only is not read-only", dir_.WriteFile("g.txt", "", 0464), 0},
      {"no write bit is read-only", dir_.WriteFile("ro.txt", "", 0444), kReadOnlyAttribute},
      {"dot name is hidden", dir_.WriteFile(".hid", "", 0444),
       kReadOnlyAttribute | kHiddenAttribute},
      {"folder", dir_.MakeDir("sub"), kDirectoryAttribute},
      {"missing", dir_ / "missing", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetFileAttributes(c.path), c.expected);
  }
}

TEST_F(FileServices, SettingAttributesTouchesOnlyWriteBitsOfRegularFiles) {
  ::mode_t mask = ::umask(022);
  struct Case {
    const char* name;
    std::string path;
    uint16_t attributes;
    bool expectedResult;
    int expectedMode;
  };
  // With mask 022 only the owner's write bit may be added, so 0444 becomes 0644 and 0440 becomes
  // 0640. Mode 0420 already has a write bit, for the group, and stays as it is. Making read-only
  // ignores the mask and clears each write bit: 0664 becomes 0444.
  const Case cases[] = {
      {"make read-only", dir_.WriteFile("a", "", 0664), kReadOnlyAttribute, true, 0444},
      {"make writable again as the umask allows", dir_.WriteFile("b", "", 0444), 0, true, 0644},
      {"already writable: untouched", dir_.WriteFile("c", "", 0420), 0, true, 0420},
      {"other bits of the word are ignored", dir_.WriteFile("d", "", 0440),
       kHiddenAttribute | kSystemAttribute | kArchiveAttribute, true, 0640},
      {"a folder is left alone", dir_.MakeDir("e", 0755), kReadOnlyAttribute, false, 0755},
      {"a missing file", dir_ / "f", 0, false, -1},
      {"a device is never touched", "/dev/null", kReadOnlyAttribute, false, FileMode("/dev/null")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetFileAttributes(c.path, c.attributes), c.expectedResult);
    // Checked even where the call is refused, to show that the mode did not change. A missing file
    // has mode -1 here.
    EXPECT_EQ(FileMode(c.path), c.expectedMode);
  }
  ::umask(mask);
}

TEST_F(FileServices, SearchPath) {
  std::string a = dir_.MakeDir("a");
  std::string b = dir_.MakeDir("b");
  dir_.WriteFile("b/screen.txt", "x");
  dir_.MakeDir("a/screen.txt");  // a folder of that name does not count
  dir_.WriteFile("typed.txt", "x");
  // The FIFO stands in the first folder and a real file of the same name in the second, so the
  // search has to pass over the one and go on to the other.
  ASSERT_EQ(::mkfifo((a + "/pipe.txt").c_str(), 0644), 0);
  dir_.WriteFile("b/pipe.txt", "x");
  struct Case {
    const char* name;
    std::string file;
    std::string path;
    std::optional<std::string> expected;
  };
  // The first case has its file outside the search folders and finds it through the name alone. A
  // slash at the end of a folder must not be doubled in the result.
  const Case cases[] = {
      {"the name as typed first", dir_ / "typed.txt", b, dir_ / "typed.txt"},
      {"found in a later PATH folder", "screen.txt", a + ":" + b, b + "/screen.txt"},
      {"a folder ending in a slash", "screen.txt", b + "/", b + "/screen.txt"},
      {"empty entries are skipped", "screen.txt", "::" + b + ":", b + "/screen.txt"},
      {"a pipe does not count", "pipe.txt", a + ":" + b, b + "/pipe.txt"},
      {"only a folder of that name", "screen.txt", a, std::nullopt},
      {"nowhere", "nothing.txt", a + ":" + b, std::nullopt},
      {"an empty name", "", a + ":" + b, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SearchPath(c.file, c.path.c_str()), c.expected);
  }
  // A null path is what getenv returns when the variable is not set.
  EXPECT_EQ(SearchPath("screen.txt", nullptr), std::nullopt);
  // Finding nothing is an ordinary answer, so none of the searches may leave a code behind.
  EXPECT_EQ(PeekIoStatus(), 0);
}

}  // namespace
