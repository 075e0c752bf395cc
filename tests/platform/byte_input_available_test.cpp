// ByteInput's bulk access: Available() hands out the buffered bytes up to a
// byte 26, Skip() takes them, and the per-byte calls carry on from there.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "platform/byte_input.h"

namespace {

using namespace std::string_literals;

// Everything the input gives through Available and Skip, stretch by stretch.
std::string TakeAvailable(ByteInput& input) {
  std::string taken;
  for (auto bytes = input.Available(); !bytes.empty(); bytes = input.Available()) {
    taken.append(bytes.begin(), bytes.end());
    input.Skip(bytes.size());
  }
  return taken;
}

std::span<const uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

TEST(ByteInputAvailable, StopsBeforeByte26InMemory) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string taken;
  };
  const Case cases[] = {
      {"empty input", "", ""},
      {"no byte 26: everything", "ab\x1b[1mcd\r\n", "ab\x1b[1mcd\r\n"},
      {"byte 26 ends the input", "ab\x1a"s + "cd\x1a", "ab"},
      {"byte 26 first: nothing", "\x1a"s + "ab", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteInput input(AsBytes(c.bytes));
    EXPECT_EQ(TakeAvailable(input), c.taken);
    EXPECT_TRUE(input.AtEnd());
  }
}

TEST(ByteInputAvailable, SkipAndReadShareOnePosition) {
  const std::string bytes = "abcdef";
  ByteInput input(AsBytes(bytes));
  input.Skip(2);
  EXPECT_EQ(input.Read(), 'c');
  ASSERT_EQ(input.Available().size(), 3u);
  EXPECT_EQ(input.Available()[0], 'd');
}

// A file longer than one buffer: the bytes after the refill come through
// Available too, and a byte 26 past the refill still ends the input.
TEST(ByteInputAvailable, FileAcrossRefill) {
  struct Case {
    const char* name;
    size_t length;
    size_t endOfFileAt;  // position of a byte 26, or the length for none
  };
  const Case cases[] = {
      {"no byte 26", 200000, 200000},
      {"byte 26 just after the first buffer", 70000, 65537},
      {"byte 26 in the third buffer", 200000, 150000},
  };
  const std::string path = ::testing::TempDir() + "byte_input_available.bin";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes(c.length, 'x');
    for (size_t i = 0; i < c.length; i += 97) bytes[i] = static_cast<char>('a' + i % 26);
    if (c.endOfFileAt < c.length) bytes[c.endOfFileAt] = '\x1a';
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);

    TakeIoStatus();
    ByteInput input;
    input.Open(path);
    std::string taken = TakeAvailable(input);
    EXPECT_EQ(taken.size(), c.endOfFileAt);
    EXPECT_TRUE(taken == bytes.substr(0, c.endOfFileAt));  // not printed: 200 KB
    EXPECT_TRUE(input.AtEnd());
    input.Close();
    EXPECT_EQ(TakeIoStatus(), 0);
  }
  std::remove(path.c_str());
}

}  // namespace
