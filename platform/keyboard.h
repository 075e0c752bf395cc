// Keys, the bell and the delay, as DOS programs used them. Keys come from the
// user's terminal when standard input and output are both terminals (the
// screen is refreshed whenever the program waits for one); otherwise they are
// bytes from standard input, where 13 and 10 are Enter and the end of the
// input counts as Enter at every later wait, so a piped run never hangs.
#pragma once

#include <cstdint>
#include <memory>

// Waits for a key: an ordinary key gives its character code; an extended key
// gives 0, and the next call its scan code.
uint8_t ReadKey();
// Reads keys until Enter; any other key, extended ones with their scan code,
// is dropped.
void WaitForEnter();
// True when ReadKey would return at once.
bool KeyPressed();
// The terminal's bell.
void Beep();
// How many times Beep was called in this process; a bell leaves no other
// trace that a test could see.
int BeepCount();
// A real pause; the screen is brought up to date first.
void Delay(int milliseconds);

// Once the keys have run out for good (the end of piped input, a terminal
// that went away), ReadKey answers Enter for ever. A program whose screens
// would then wait for ever (Enter never closes them) sets a handler, which
// ReadKey calls in place of handing out such a stand-in Enter; a handler that
// returns lets the stand-in through. nullptr removes it.
void SetKeysRanOutHandler(void (*handler)());

// On a terminal, Ctrl-C (and a SIGINT while the terminal is taken over) makes
// ReadKey call `handler` in place of handing out the key 3; a handler that
// returns lets the key through. Where the parent set SIGINT to be ignored,
// Ctrl-C stays an ordinary key. Set it before the first key is read; nullptr
// removes it.
void SetCtrlCHandler(void (*handler)());

// True when standard input and output are a terminal that the presenter
// cannot drive (an unknown TERM): keys then come from standard input as bytes,
// as when standard output is not a terminal. Takes the terminal over if it can.
bool TerminalCannotBeDriven();

// Where ReadKey and KeyPressed get their keys from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual uint8_t ReadKey() = 0;
  virtual bool KeyPressed() = 0;
  // True when the last ReadKey answer stood in for keys that ran out.
  virtual bool LastKeyWasStandIn() const { return false; }
};

// Puts `source` in place of the terminal or standard input (nullptr puts
// those back); returns the source it replaces. Tests script keys with it.
KeySource* SetKeySource(KeySource* source);

// Keys as bytes from a file descriptor, the way a non-interactive run reads
// standard input.
std::unique_ptr<KeySource> MakeByteStreamKeys(int fileDescriptor);
