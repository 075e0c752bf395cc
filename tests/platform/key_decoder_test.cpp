// Terminal byte sequences to DOS keys, as a table: xterm (both cursor modes,
// modifier parameters), tmux/screen, rxvt and the Linux console.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "0,59 [3]" for an extended key, "27 [1]" for a character, "ignored [5]", "more".
std::string Dump(const DecodedKey& decoded) {
  std::string length = " [" + std::to_string(decoded.length) + "]";
  switch (decoded.status) {
    case DecodeStatus::kNeedMore:
      return "more";
    case DecodeStatus::kIgnored:
      return "ignored" + length;
    case DecodeStatus::kKey:
      break;
  }
  // A DOS key with code 0 is an extended key and is told apart by its scan code, so a NUL byte
  // prints as "0,3" and not as "0".
  if (decoded.key.code != 0) return std::to_string(decoded.key.code) + length;
  return "0," + std::to_string(decoded.key.scan) + length;
}

// The bytes are a string_view so that a case can hold a zero byte by giving its length. The view
// does not own them, so a string built at run time must outlive its cases.
struct Case {
  const char* name;
  std::string_view bytes;
  const char* expected;
};

// The flag moreMayFollow decides between waiting and settling: true while another read could still
// complete a sequence, false once the wait is over.
void Check(const Case* cases, size_t count, bool moreMayFollow) {
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(Dump(DecodeKey(cases[i].bytes, moreMayFollow)), cases[i].expected);
  }
}

TEST(DecodeKey, OrdinaryKeys) {
  // The length in brackets says how many bytes the caller must remove before decoding again. The
  // euro sign is valid UTF-8 and is dropped whole, 3 bytes, while a broken lead byte costs only
  // itself, so the letter after it is still typed.
  const Case cases[] = {
      {"letter", "a", "97 [1]"},
      {"only the first key is taken", "ab", "97 [1]"},
      {"Enter", "\r", "13 [1]"},
      {"line feed is Enter", "\n", "13 [1]"},
      {"Backspace as DEL", "\x7f", "8 [1]"},
      {"Backspace as Ctrl-H", "\x08", "8 [1]"},
      {"Tab", "\t", "9 [1]"},
      {"Ctrl-C is a key, not a signal", "\x03", "3 [1]"},
      {"Ctrl-Z is a key", "\x1a", "26 [1]"},
      {"NUL is Ctrl-2", std::string_view("\0", 1), "0,3 [1]"},
      {"UTF-8 box corner from code page 437", "\xe2\x94\x8c", "218 [3]"},
      {"UTF-8 e acute", "\xc3\xa9", "130 [2]"},
      {"UTF-8 smiling face is byte 1", "\xe2\x98\xba", "1 [3]"},
      {"UTF-8 outside code page 437", "\xe2\x82\xac", "ignored [3]"},
      {"stray continuation byte",
       "\x80"
       "a",
       "ignored [1]"},
      {"broken UTF-8",
       "\xc3"
       "a",
       "ignored [1]"},
  };
  Check(cases, std::size(cases), true);
}

// Each of these once decoded as a character; none is one.
TEST(DecodeKey, OverlongAndInvalidUtf8IsNoCharacter) {
  // After lead byte E0 the second byte must be at least A0, so E0 81 is wrong at once and only one
  // byte goes. E2 94 is a proper beginning, so both bytes go and the letter after them stays.
  const Case cases[] = {
      {"overlong A in three bytes", "\xe0\x81\x81", "ignored [1]"},
      {"overlong A in two bytes", "\xc1\x81", "ignored [1]"},
      {"overlong slash in four bytes", "\xf0\x80\x80\xaf", "ignored [1]"},
      {"UTF-16 surrogate", "\xed\xa0\x80", "ignored [1]"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "ignored [1]"},
      {"lead byte F5", "\xf5\x80\x80\x80", "ignored [1]"},
      {"third byte not a continuation",
       "\xe2\x94"
       "a",
       "ignored [2]"},
  };
  Check(cases, std::size(cases), true);
}

// Replies to a terminal query and control strings in a paste are read whole
// and dropped: none may close a screen as Esc or type its text.
TEST(DecodeKey, ControlStringsAreSwallowedWhole) {
  // Named so that it lives as long as the cases, which only hold a view of it.
  const std::string overlong = "\x1b]" + std::string(5000, 'x');
  // In the cancelled string only the 9 bytes before the second ESC are dropped, which leaves ESC [
  // A whole for the next call. The x after a finished string is not part of its length either.
  const Case cases[] = {
      {"OSC colour reply ended by BEL", "\x1b]11;rgb:0000/0000/0000\x07x", "ignored [24]"},
      {"OSC ended by ESC backslash", "\x1b]52;c;aGk=\x1b\\x", "ignored [13]"},
      {"DCS reply, not Alt-P", "\x1bP1$r0m\x1b\\", "ignored [9]"},
      {"APC", "\x1b_Gi=1;OK\x1b\\", "ignored [11]"},
      {"PM", "\x1b^note\x07", "ignored [7]"},
      {"SOS, not Alt-X", "\x1bXtext\x07", "ignored [7]"},
      {"a new ESC cancels the string, its key follows", "\x1b]0;title\x1b[A", "ignored [9]"},
      {"a string longer than the bound is cut there", overlong, "ignored [4096]"},
  };
  Check(cases, std::size(cases), true);
  // ESC P may be Alt-P or the start of a string, and an ESC inside a string may begin its
  // terminator, so both wait as long as more can come.
  const Case waiting[] = {
      {"OSC without its end", "\x1b]11;rgb:00", "more"},
      {"DCS introducer", "\x1bP", "more"},
      {"ESC of the terminator", "\x1b]0;t\x1b", "more"},
  };
  Check(waiting, std::size(waiting), true);
  // With nothing more to come the short forms turn back into keys. ESC ] has no Alt code, so just
  // the Esc is taken and the bracket is left as the next key.
  const Case settled[] = {
      {"unfinished OSC is dropped", "\x1b]11;rgb:00", "ignored [11]"},
      {"unfinished with ESC of the terminator", "\x1b]0;t\x1b", "ignored [6]"},
      {"a lone ESC P is Alt-P", "\x1bP", "0,25 [2]"},
      {"a lone ESC X is Alt-X", "\x1bX", "0,45 [2]"},
      {"a lone ESC ] is Esc", "\x1b]", "27 [1]"},
  };
  Check(settled, std::size(settled), false);
}

// Feeds `chunks` as reads arrive: whatever can be decoded is, the rest waits
// for the next read; after the last one nothing more may follow.
std::vector<std::string> DecodeReads(const std::vector<std::string>& chunks) {
  std::vector<std::string> keys;
  // Bytes that could not be decoded yet stay here and are joined by the next read.
  std::string held;
  auto take = [&](bool moreMayFollow) {
    while (!held.empty()) {
      DecodedKey decoded = DecodeKey(held, moreMayFollow);
      if (decoded.status == DecodeStatus::kNeedMore) return;
      keys.push_back(Dump(decoded));
      // The loop ends only because a decoded result has a length of at least 1. A length of 0
      // would keep it running forever.
      held.erase(0, static_cast<size_t>(decoded.length));
    }
  };
  for (const std::string& chunk : chunks) {
    held += chunk;
    take(true);
  }
  // Settles what is still held, such as a lone ESC at the very end of the input.
  take(false);
  return keys;
}

std::vector<std::string> RandomSplit(const std::string& bytes, std::mt19937& random) {
  std::vector<std::string> chunks;
  for (size_t at = 0; at < bytes.size();) {
    // Reads of 1 to 8 bytes cut most of the sequences below somewhere in the middle. The last
    // piece may be shorter, as substr stops at the end of the string.
    size_t length = std::uniform_int_distribution<size_t>(1, 8)(random);
    chunks.push_back(bytes.substr(at, length));
    at += length;
  }
  return chunks;
}

std::vector<std::string> ByteByByte(const std::string& bytes) {
  std::vector<std::string> chunks;
  // The arguments are a count and a character, so each chunk is a string of one byte.
  for (char b : bytes) chunks.emplace_back(1, b);
  return chunks;
}

TEST(DecodeKey, KeysDoNotDependOnHowTheBytesAreSplitIntoReads) {
  struct Stream {
    const char* name;
    std::string bytes;
  };
  // In the stream at the bound, the introducer and 4093 letters make 4095 bytes, so the ESC of the
  // terminator is byte 4096 and its backslash falls just beyond. That is where decoding is most
  // likely to depend on whether the backslash has already arrived.
  const Stream streams[] = {
      {"arrows and F-keys", "\x1b[A\x1bOP\x1b[15;2~\x1b[[Ax\x1b\x1b[13~"},
      {"UTF-8 valid and invalid",
       "\xe2\x94\x8c\xc3\xa9\xe0\x81\x81\x80\xc3"
       "a\xf0\x9f\x98\x80z"},
      {"control strings among keys",
       "a\x1b]11;rgb:ffff/0000/0000\x07"
       "b\x1bP1$r0m\x1b\\c\x1b_x\x1b\\\x1b^y\x07\x1bXz\x07"
       "d"},
      {"a cancelled string, then a key", "\x1b]0;title\x1b[B\x1b]2;t\x1b\\"},
      {"Alt keys and a closing Esc",
       "\x1bu\x1b"
       "1\x1b;\r\x7f\x1b"},
      {"terminator at the bound", "\x1b]" + std::string(4093, 'x') + "\x1b\\after"},
      {"string past the bound", "\x1bP" + std::string(4200, 'y') + "\x1b\\q"},
  };
  for (const Stream& stream : streams) {
    SCOPED_TRACE(stream.name);
    // Decoding in a single read is the yardstick here. This test compares ways of splitting only,
    // and the tables in the other tests say which keys are right.
    std::vector<std::string> whole = DecodeReads({stream.bytes});
    EXPECT_EQ(DecodeReads(ByteByByte(stream.bytes)), whole) << "byte by byte";
    for (unsigned seed = 1; seed <= 20; ++seed) {
      // A new generator for each seed makes a split independent of the ones before it, so the seed
      // in the message is enough to repeat a failure.
      std::mt19937 random(seed);
      EXPECT_EQ(DecodeReads(RandomSplit(stream.bytes, random)), whole) << "seed " << seed;
    }
  }
}

TEST(DecodeKey, AStreamOfKeysAndStringsDecodesAsTyped) {
  // The two strings leave no trace between the letters. The overlong form E0 81 81 gives three
  // results of one byte each, since the two bytes after the lead are stray once it has been
  // dropped.
  EXPECT_EQ(
      DecodeReads({"a\x1b]11;rgb:ffff/0000/0000\x07"
                   "b\x1bP1$r0m\x1b\\\xe0\x81\x81"
                   "c\x1b[A"}),
      (std::vector<std::string>{"97 [1]", "ignored [24]", "98 [1]", "ignored [9]", "ignored [1]",
                                "ignored [1]", "ignored [1]", "99 [1]", "0,72 [3]"}));
}

TEST(DecodeKey, ExtendedKeysOfXtermAndTheLinuxConsole) {
  // The parameter after the semicolon is the modifier: 2 for Shift, 3 for Alt, 5 for Ctrl. Shift
  // and Alt with a function key give the same code, so F1 becomes 104 with either. The numbers
  // before the tilde have gaps, 15 for F5 but 17 for F6, so the scan code cannot be had by a plain
  // subtraction. The doubled ESC of rxvt counts towards the length.
  const Case cases[] = {
      {"F1 xterm", "\x1bOP", "0,59 [3]"},
      {"F4 xterm", "\x1bOS", "0,62 [3]"},
      {"F1 vt220/rxvt", "\x1b[11~", "0,59 [5]"},
      {"F1 Linux console", "\x1b[[A", "0,59 [4]"},
      {"F5 Linux console", "\x1b[[E", "0,63 [4]"},
      {"F5", "\x1b[15~", "0,63 [5]"},
      {"F6", "\x1b[17~", "0,64 [5]"},
      {"F9", "\x1b[20~", "0,67 [5]"},
      {"F10", "\x1b[21~", "0,68 [5]"},
      {"Shift-F1 xterm gives Alt-F1", "\x1b[1;2P", "0,104 [6]"},
      {"Shift-F4 xterm", "\x1b[1;2S", "0,107 [6]"},
      {"Shift-F5 xterm", "\x1b[15;2~", "0,108 [7]"},
      {"Shift-F10 xterm", "\x1b[21;2~", "0,113 [7]"},
      {"Alt-F1 xterm", "\x1b[1;3P", "0,104 [6]"},
      {"Alt-F10 xterm", "\x1b[21;3~", "0,113 [7]"},
      {"Shift-F1 Linux console", "\x1b[23~", "0,104 [5]"},
      {"Shift-F5 Linux console", "\x1b[28~", "0,108 [5]"},
      {"Shift-F10 Linux console", "\x1b[34~", "0,113 [5]"},
      {"Alt-F3 rxvt (meta prefix)", "\x1b\x1b[13~", "0,106 [6]"},
      {"Ctrl-F1", "\x1b[1;5P", "0,94 [6]"},
      {"Up normal mode", "\x1b[A", "0,72 [3]"},
      {"Up application mode", "\x1bOA", "0,72 [3]"},
      {"Down", "\x1b[B", "0,80 [3]"},
      {"Right", "\x1b[C", "0,77 [3]"},
      {"Left", "\x1b[D", "0,75 [3]"},
      {"Shift-Left is Left", "\x1b[1;2D", "0,75 [6]"},
      {"Ctrl-Left is not a key here", "\x1b[1;5D", "ignored [6]"},
      {"Home xterm", "\x1b[H", "0,71 [3]"},
      {"Home application mode", "\x1bOH", "0,71 [3]"},
      {"Home Linux console", "\x1b[1~", "0,71 [4]"},
      {"Home rxvt", "\x1b[7~", "0,71 [4]"},
      {"End xterm", "\x1b[F", "0,79 [3]"},
      {"End Linux console", "\x1b[4~", "0,79 [4]"},
      {"End rxvt", "\x1b[8~", "0,79 [4]"},
      {"PgUp", "\x1b[5~", "0,73 [4]"},
      {"PgDn", "\x1b[6~", "0,81 [4]"},
      {"Insert", "\x1b[2~", "0,82 [4]"},
      {"Del", "\x1b[3~", "0,83 [4]"},
      {"Shift-Tab", "\x1b[Z", "0,15 [3]"},
      {"Alt-U", "\x1bu", "0,22 [2]"},
      {"Alt-U with Shift", "\x1bU", "0,22 [2]"},
      {"Alt-Q", "\x1bq", "0,16 [2]"},
      {"Alt-M", "\x1bm", "0,50 [2]"},
      {"Alt-1",
       "\x1b"
       "1",
       "0,120 [2]"},
      {"Alt-0",
       "\x1b"
       "0",
       "0,129 [2]"},
      {"a sequence followed by more keys", "\x1b[Ax", "0,72 [3]"},
  };
  Check(cases, std::size(cases), true);
}

TEST(DecodeKey, SequencesThatMeanNothingToADosProgram) {
  // Unknown sequences are dropped to their final byte, or their digits would arrive as typed
  // characters. One without a final byte is cut after 32 of its 36 bytes, so it cannot hold up the
  // input for good.
  const Case cases[] = {
      {"unknown tilde key", "\x1b[99~", "ignored [5]"},
      {"private mode report", "\x1b[?1;2c", "ignored [7]"},
      {"keypad 5", "\x1b[E", "ignored [3]"},
      {"a sequence that never ends is cut",
       std::string_view("\x1b[11111111111111111111111111111111111", 36), "ignored [32]"},
  };
  Check(cases, std::size(cases), true);
}

// While more bytes may still come, the start of a sequence waits for them;
// once the wait is over, Esc is Esc at once.
TEST(DecodeKey, EscapeAloneAndUnfinishedSequences) {
  const Case waiting[] = {
      {"lone ESC", "\x1b", "more"},        {"ESC [", "\x1b[", "more"},
      {"ESC O", "\x1bO", "more"},          {"ESC [ 1 5", "\x1b[15", "more"},
      {"ESC [ 1 ; 2", "\x1b[1;2", "more"}, {"Linux console ESC [ [", "\x1b[[", "more"},
      {"ESC ESC", "\x1b\x1b", "more"},     {"half a UTF-8 character", "\xe2\x94", "more"},
  };
  Check(waiting, std::size(waiting), true);
  // ESC O has an Alt code and takes both bytes. Where there is none, only the Esc is taken, and
  // the bytes after it, such as [, 1 and 5, are decoded next as keys of their own.
  const Case settled[] = {
      {"lone ESC is Esc", "\x1b", "27 [1]"},
      {"ESC [ is Esc, then [", "\x1b[", "27 [1]"},
      {"ESC O is Alt-O", "\x1bO", "0,24 [2]"},
      {"unfinished parameters: Esc first", "\x1b[15", "27 [1]"},
      {"ESC ESC: the first is Esc", "\x1b\x1b", "27 [1]"},
      {"ESC then a key without an Alt code", "\x1b;", "27 [1]"},
      {"half a UTF-8 character", "\xe2\x94", "ignored [2]"},
  };
  Check(settled, std::size(settled), false);
}

}  // namespace
