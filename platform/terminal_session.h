// The presenter: shows the emulated console on the user's terminal and reads
// the terminal's raw bytes. Its .cpp is the one file of the system that knows
// curses. The session starts on first use and only when both standard input
// and standard output are terminals; until then nothing touches the terminal.
#pragma once

// Waiting this long after ESC tells the Esc key from the start of a sequence.
constexpr int kEscapeDelayMs = 25;

// ReadTerminalByte results besides a byte.
constexpr int kNoByte = -1;             // nothing arrived within the timeout
constexpr int kTerminalInputGone = -2;  // the terminal will send nothing more

// True when standard input and standard output are both terminals.
bool IsInteractiveTerminal();

// Takes the terminal over (full screen, raw keys, signal handlers) unless
// that is done already; false when not interactive or the terminal cannot be
// driven (unknown TERM).
bool OpenTerminalSession();
bool TerminalSessionOpen();

// Draws the console (or, on a terminal smaller than 80x25, a request to
// enlarge it, wrapped to its width) and sends what changed; rings the bell for each new 7 written.
void PresentConsole();

// The next byte from the keyboard, waiting at most `timeoutMs` (negative:
// for ever). A resize redraws the screen on the way.
int ReadTerminalByte(int timeoutMs);

// True while the terminal is smaller than 80x25: the console is not shown,
// so keys are not delivered either.
bool TerminalTooSmall();

void RingTerminalBell();

// While on, a SIGINT during the session does not end the program at once:
// ReadTerminalByte hands it out as the byte 3, as if Ctrl-C had been typed.
void DeliverInterruptAsCtrlC(bool on);

// Gives the terminal back: leaves full-screen mode without clearing what the
// user had on it, restores the shell's modes and the signal handlers. Returns
// whether a session was open.
bool CloseTerminalSession();
