// Keys of a non-interactive run: bytes from a stream, line ends as Enter, and
// Enter for ever once the input has ended, where a program's handler is told
// in place of each stand-in; and a key source put in and out.
#include "platform/keyboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/scripted_keyboard.h"

namespace {

// Reads `count` keys from a stream holding `input`.
std::vector<int> KeysFrom(const std::string& input, int count) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(ends[1]);
  std::unique_ptr<KeySource> keys = MakeByteStreamKeys(ends[0]);
  std::vector<int> got;
  got.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) got.push_back(keys->ReadKey());
  // The end of the input is a key waiting: a polling program gets its Enter.
  EXPECT_TRUE(keys->KeyPressed());
  close(ends[0]);
  return got;
}

TEST(ByteStreamKeys, BytesLineEndsAndTheEndOfInput) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"empty input: Enter at every wait", "", {13, 13, 13}},
      {"line feed and carriage return are Enter", "a\nb\r", {'a', 13, 'b', 13, 13}},
      {"other bytes pass as they are", "\x1b\x7f\x03", {27, 127, 3, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeysFrom(c.input, static_cast<int>(c.expected.size())), c.expected);
  }
}

int ranOutCalls = 0;
void CountRanOut() { ++ranOutCalls; }

TEST(ByteStreamKeys, TheRanOutHandlerHearsOfEveryStandInOnly) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "a\r", 2), 2);
  close(ends[1]);
  std::unique_ptr<KeySource> keys = MakeByteStreamKeys(ends[0]);
  KeySource* previous = SetKeySource(keys.get());
  ranOutCalls = 0;
  SetKeysRanOutHandler(&CountRanOut);
  std::vector<int> calls;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadKey(), i == 0 ? 'a' : 13);
    calls.push_back(ranOutCalls);
  }
  // A real Enter is not a stand-in; a handler that returns lets Enter through.
  EXPECT_EQ(calls, (std::vector<int>{0, 0, 1, 2}));
  SetKeysRanOutHandler(nullptr);
  ReadKey();
  EXPECT_EQ(ranOutCalls, 2);
  SetKeySource(previous);
  close(ends[0]);
}

TEST(KeySource, AScriptedKeyboardStandsInAndStepsBack) {
  {
    ScriptedKeyboard outer({'x'});
    {
      ScriptedKeyboard inner({'y'});
      EXPECT_EQ(ReadKey(), 'y');
    }
    EXPECT_EQ(ReadKey(), 'x');
  }
  EXPECT_EQ(SetKeySource(nullptr), nullptr);
}

}  // namespace
