// The key sources: the terminal (raw bytes through the key decoder) and a
// byte stream. A terminal that goes away (end of input) answers Enter from
// then on, like the end of piped input, so no wait can last for ever. While
// the terminal is too small to show the console, its keys are answered with a
// beep instead of acting unseen; only Ctrl-C gets through, to end a viewer.
#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "platform/dos_keys.h"
#include "platform/key_decoder.h"
#include "platform/line_ends.h"
#include "platform/terminal_session.h"

namespace {

void (*ctrlCPressed)() = nullptr;

// Hands out a DOS key as one or two ReadKey results.
class KeyHalves {
 public:
  bool HasSecondHalf() const { return pendingScan_.has_value(); }
  uint8_t Take(DosKey key) {
    if (key.code != 0) return key.code;
    pendingScan_ = key.scan;
    return 0;
  }
  uint8_t TakeSecondHalf() {
    uint8_t scan = *pendingScan_;
    pendingScan_.reset();
    return scan;
  }

 private:
  std::optional<uint8_t> pendingScan_;
};

class TerminalKeys : public KeySource {
 public:
  uint8_t ReadKey() override {
    if (halves_.HasSecondHalf()) return halves_.TakeSecondHalf();
    standIn_ = false;
    if (!ready_) ready_ = WaitForKey();
    DosKey key = *ready_;
    ready_.reset();
    if (key.code == kCtrlC && ctrlCPressed) ctrlCPressed();
    return halves_.Take(key);
  }

  bool KeyPressed() override {
    if (halves_.HasSecondHalf() || ready_) return true;
    PresentConsole();
    for (int byte = ReadTerminalByte(0); byte >= 0; byte = ReadTerminalByte(0))
      bytes_ += static_cast<char>(byte);
    while (!bytes_.empty()) {
      ready_ = DecodeBuffered();
      if (ready_) return true;
    }
    return inputGone_;
  }

  bool LastKeyWasStandIn() const override { return standIn_; }

 private:
  DosKey WaitForKey() {
    for (;;) {
      if (inputGone_) {
        standIn_ = true;
        return DosKey{kEnter, 0};
      }
      if (bytes_.empty()) {
        PresentConsole();
        if (!Append(ReadTerminalByte(-1))) continue;
      }
      if (std::optional<DosKey> key = DecodeBuffered()) return *key;
    }
  }

  // Decodes the first key of the buffer, waiting briefly for the rest of a
  // sequence; nullopt when the bytes were ignored.
  std::optional<DosKey> DecodeBuffered() {
    DecodedKey decoded = DecodeKey(bytes_, true);
    while (decoded.status == DecodeStatus::kNeedMore) {
      if (!Append(ReadTerminalByte(kEscapeDelayMs))) {
        decoded = DecodeKey(bytes_, false);
        break;
      }
      decoded = DecodeKey(bytes_, true);
    }
    bytes_.erase(0, decoded.length);
    if (decoded.status != DecodeStatus::kKey) return std::nullopt;
    if (TerminalTooSmall() && decoded.key.code != kCtrlC) {
      Beep();
      return std::nullopt;
    }
    return decoded.key;
  }

  bool Append(int byte) {
    if (byte == kTerminalInputGone) inputGone_ = true;
    if (byte < 0) return false;
    bytes_ += static_cast<char>(byte);
    return true;
  }

  std::string bytes_;
  std::optional<DosKey> ready_;
  KeyHalves halves_;
  bool inputGone_ = false;
  bool standIn_ = false;
};

class ByteStreamKeys : public KeySource {
 public:
  explicit ByteStreamKeys(int fileDescriptor) : fd_(fileDescriptor) {}

  uint8_t ReadKey() override {
    if (atEnd_) return kEnter;
    uint8_t byte = 0;
    ssize_t got;
    do {
      got = read(fd_, &byte, 1);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      atEnd_ = true;
      return kEnter;
    }
    return byte == kLineFeed ? kEnter : byte;
  }

  bool KeyPressed() override {
    if (atEnd_) return true;
    pollfd waiting{fd_, POLLIN, 0};
    return poll(&waiting, 1, 0) > 0;
  }

  // Every answer from the end of the input on is the stand-in Enter.
  bool LastKeyWasStandIn() const override { return atEnd_; }

 private:
  int fd_;
  bool atEnd_ = false;
};

KeySource* installed = nullptr;
void (*keysRanOut)() = nullptr;
int beeps = 0;

KeySource& DefaultSource() {
  static TerminalKeys terminalKeys;
  static ByteStreamKeys standardInput(STDIN_FILENO);
  if (OpenTerminalSession()) return terminalKeys;
  return standardInput;
}

KeySource& Source() { return installed ? *installed : DefaultSource(); }

}  // namespace

uint8_t ReadKey() {
  KeySource& source = Source();
  uint8_t key = source.ReadKey();
  if (keysRanOut && source.LastKeyWasStandIn()) keysRanOut();
  return key;
}

void WaitForEnter() {
  for (;;) {
    uint8_t key = ReadKey();
    if (key == kEnter) return;
    if (key == 0) ReadKey();  // the scan code of an extended key, dropped with it
  }
}

void SetKeysRanOutHandler(void (*handler)()) { keysRanOut = handler; }

void SetCtrlCHandler(void (*handler)()) {
  struct sigaction interrupt {};
  bool ignored = sigaction(SIGINT, nullptr, &interrupt) == 0 && interrupt.sa_handler == SIG_IGN;
  ctrlCPressed = ignored ? nullptr : handler;
  DeliverInterruptAsCtrlC(ctrlCPressed != nullptr);
}

bool KeyPressed() { return Source().KeyPressed(); }

int BeepCount() { return beeps; }

void Beep() {
  ++beeps;
  if (TerminalSessionOpen()) {
    RingTerminalBell();
  } else if (isatty(STDERR_FILENO)) {
    ssize_t ignored = write(STDERR_FILENO, "\a", 1);
    (void)ignored;
  }
}

bool TerminalCannotBeDriven() {
  return !installed && IsInteractiveTerminal() && !OpenTerminalSession();
}

void Delay(int milliseconds) {
  if (!installed && OpenTerminalSession()) PresentConsole();
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

KeySource* SetKeySource(KeySource* source) {
  KeySource* previous = installed;
  installed = source;
  return previous;
}

std::unique_ptr<KeySource> MakeByteStreamKeys(int fileDescriptor) {
  return std::make_unique<ByteStreamKeys>(fileDescriptor);
}
