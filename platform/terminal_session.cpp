// The one file that speaks curses (ncursesw): the emulated console drawn at
// the terminal's top left, raw keyboard bytes, and the terminal given back on
// every way out. Curses does the diffing, so a redraw sends only changed cells.
// Keypad translation stays off: key sequences are decoded by key_decoder, the
// same on every terminal. Ctrl-C and Ctrl-Z are ordinary keys (raw mode), as
// with the Ctrl-Break check switched off on DOS; on request a SIGINT becomes
// the Ctrl-C key too, so a program that ends on Ctrl-C ends the same way.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#if !NCURSES_WIDECHAR
#error "the presenter needs the wide-character curses (ncursesw)"
#endif

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "platform/enlarge_request.h"
#include "platform/pc_colours.h"
#include "platform/terminal_session.h"
#include "platform/terminal_type.h"
#include "platform/text_console.h"

namespace {

// Curses numbers its colours in the ANSI order.
static_assert(COLOR_RED == 1 && COLOR_BLUE == 4 && COLOR_YELLOW == 3 && COLOR_WHITE == 7);

// Signals after which the terminal must not stay in raw full-screen mode.
constexpr int kRestoringSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                     SIGBUS,  SIGFPE, SIGILL, SIGABRT};

// DECSCUSR shapes: the PC's blinking underline, and the tall block of field editing.
constexpr int kUnderlineCursorStyle = 3;
constexpr int kBlockCursorStyle = 1;

enum class ColourScheme {
  kSixteen,  // 16 foregrounds as colours: pairs 1..128
  kEight,    // bright foregrounds as bold: pairs 0..63, pair 0 light grey on black
  kNone,     // a monochrome terminal: bold and reverse only
};

// What a signal handler needs, prepared while it was safe to call curses.
struct SignalRestore {
  volatile sig_atomic_t active = 0;
  volatile sig_atomic_t interruptAsCtrlC = 0;
  volatile sig_atomic_t interruptPending = 0;
  struct termios shellModes {};
  bool haveShellModes = false;
  char leaveSequence[256] = {};
  size_t leaveLength = 0;
  struct sigaction previous[NSIG] = {};
};
SignalRestore signalRestore;

void AppendCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr answers (char*)-1 for a name that is no string capability.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  size_t length = std::strlen(value);
  if (signalRestore.leaveLength + length >= sizeof signalRestore.leaveSequence) return;
  std::memcpy(signalRestore.leaveSequence + signalRestore.leaveLength, value, length);
  signalRestore.leaveLength += length;
}

// Only async-signal-safe calls: mode back, leave sequence out, then die as
// the signal would have made the program die (or let a sanitizer report it).
void RestoreTerminalOnSignal(int signalNumber) {
  if (signalNumber == SIGINT && signalRestore.active && signalRestore.interruptAsCtrlC) {
    signalRestore.interruptPending = 1;  // ReadByte hands it out
    return;
  }
  if (signalRestore.active) {
    signalRestore.active = 0;
    if (signalRestore.haveShellModes) tcsetattr(STDIN_FILENO, TCSANOW, &signalRestore.shellModes);
    ssize_t ignored = write(STDOUT_FILENO, signalRestore.leaveSequence, signalRestore.leaveLength);
    (void)ignored;
  }
  sigaction(signalNumber, &signalRestore.previous[signalNumber], nullptr);
  raise(signalNumber);
}

class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool Ok() const { return screen_ != nullptr; }
  bool TooSmall() const;
  void Present(const TextConsole& console);
  int ReadByte(int timeoutMs);
  void Bell() { beep(); }

 private:
  void SetUpColours();
  void InstallSignalHandlers();
  void RemoveSignalHandlers();
  void DrawConsole(const TextConsole& console);
  void DrawEnlargeRequest(int lines, int columns);
  void ShowCursor(const TextConsole& console);
  void SetCursorVisibility(int visibility);
  attr_t AttributesOf(uint8_t attribute, short& pair) const;

  SCREEN* screen_ = nullptr;
  ColourScheme scheme_ = ColourScheme::kNone;
  const char* cursorStyle_ = nullptr;       // terminfo Ss, when the terminal has it
  const char* cursorStyleReset_ = nullptr;  // terminfo Se
  int shownCursorStyle_ = -1;
  int cursorVisibility_ = -1;  // curses' own: 0 hidden, 1 normal, 2 very visible; -1 unknown
  int bellsRung_ = 0;
};

const char* StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): tigetstr's "not a string" answer
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

TerminalSession::TerminalSession() {
  // Glyphs go out as UTF-8; a C locale would turn them into '?'.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

  // An unknown terminal type is told apart before newterm, whose failure
  // leaves an allocation of the curses library behind.
  if (!TerminalTypeKnown()) return;
  signalRestore.haveShellModes = tcgetattr(STDIN_FILENO, &signalRestore.shellModes) == 0;
  // Ours go in before curses starts, so curses leaves SIGINT and SIGTERM to them.
  InstallSignalHandlers();
  screen_ = newterm(nullptr, stdout, stdin);
  if (!screen_) {
    RemoveSignalHandlers();
    return;
  }
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("Se");
  AppendCapability("rmcup");
  signalRestore.active = 1;

  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);
  cursorStyle_ = StringCapability("Ss");
  cursorStyleReset_ = StringCapability("Se");
  SetUpColours();
}

TerminalSession::~TerminalSession() {
  if (!screen_) return;
  if (cursorStyleReset_) putp(cursorStyleReset_);
  curs_set(1);
  // Without an alternate screen our picture would stay, and the console
  // printed after the session would show twice.
  if (!StringCapability("rmcup")) {
    werase(stdscr);
    wrefresh(stdscr);
  }
  endwin();
  delscreen(screen_);
  signalRestore.active = 0;
  RemoveSignalHandlers();
}

// A signal that the program inherited as ignored (nohup, trap '' INT) stays
// ignored: handling it would give the terminal back and carry on in it.
void TerminalSession::InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = RestoreTerminalOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kRestoringSignals) {
    struct sigaction& previous = signalRestore.previous[signalNumber];
    sigaction(signalNumber, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
  }
}

void TerminalSession::RemoveSignalHandlers() {
  for (int signalNumber : kRestoringSignals)
    sigaction(signalNumber, &signalRestore.previous[signalNumber], nullptr);
}

void TerminalSession::SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS > 128) {
    scheme_ = ColourScheme::kSixteen;
    for (int back = 0; back < 8; ++back)
      for (int fore = 0; fore < 16; ++fore)
        init_pair(static_cast<short>(1 + back * 16 + fore),
                  static_cast<short>(AnsiColourOfPc(fore) + (fore & 8)), AnsiColourOfPc(back));
  } else if (COLOR_PAIRS >= 64) {
    scheme_ = ColourScheme::kEight;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int back = 0; back < 8; ++back)
      for (int fore = 0; fore < 8; ++fore) {
        int pair = back * 8 + (7 - fore);
        if (pair != 0)
          init_pair(static_cast<short>(pair), AnsiColourOfPc(fore), AnsiColourOfPc(back));
      }
  }
}

attr_t TerminalSession::AttributesOf(uint8_t attribute, short& pair) const {
  int fore = attribute & 0x0F;
  int back = (attribute >> 4) & 0x07;
  attr_t attributes = (attribute & 0x80) ? A_BLINK : A_NORMAL;
  switch (scheme_) {
    case ColourScheme::kSixteen:
      pair = static_cast<short>(1 + back * 16 + fore);
      break;
    case ColourScheme::kEight:
      pair = static_cast<short>(back * 8 + (7 - (fore & 7)));
      if (fore & 8) attributes |= A_BOLD;
      break;
    case ColourScheme::kNone:
      pair = 0;
      if (fore & 8) attributes |= A_BOLD;
      if (back != 0) attributes |= A_REVERSE;
      break;
  }
  return attributes;
}

void TerminalSession::DrawConsole(const TextConsole& console) {
  for (int line = 1; line <= kConsoleLines; ++line) {
    for (int column = 1; column <= kConsoleColumns; ++column) {
      const ConsoleCell& cell = console.CellAt(column, line);
      wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      short pair = 0;
      attr_t attributes = AttributesOf(cell.attribute, pair);
      cchar_t shown;
      setcchar(&shown, glyph, attributes, pair, nullptr);
      // The bottom right cell reports an error (no room to advance) but is drawn.
      mvwadd_wch(stdscr, line - 1, column - 1, &shown);
    }
  }
}

void TerminalSession::DrawEnlargeRequest(int lines, int columns) {
  std::vector<std::string> request = EnlargeRequestLines(columns, lines);
  for (size_t line = 0; line < request.size(); ++line)
    mvwaddnstr(stdscr, static_cast<int>(line), 0, request[line].c_str(), columns);
  SetCursorVisibility(0);
}

// The very visible cursor of tmux and screen (cvvis) does not undo a hide:
// the normal cursor comes back first, then the stronger one where it exists.
void TerminalSession::SetCursorVisibility(int visibility) {
  if (visibility == cursorVisibility_) return;
  if (visibility == 2 && cursorVisibility_ < 1) curs_set(1);
  curs_set(visibility);
  cursorVisibility_ = visibility;
}

void TerminalSession::ShowCursor(const TextConsole& console) {
  if (console.Cursor() == CursorShape::kHidden) {
    SetCursorVisibility(0);
    return;
  }
  bool tall = console.Cursor() == CursorShape::kTall;
  int style = tall ? kBlockCursorStyle : kUnderlineCursorStyle;
  if (cursorStyle_ && style != shownCursorStyle_) {
    putp(tiparm(cursorStyle_, style));
    shownCursorStyle_ = style;
  }
  SetCursorVisibility(tall ? 2 : 1);
  wmove(stdscr, console.CursorLine() - 1, console.CursorColumn() - 1);
}

bool TerminalSession::TooSmall() const {
  int lines = 0, columns = 0;
  getmaxyx(stdscr, lines, columns);
  return lines < kConsoleLines || columns < kConsoleColumns;
}

void TerminalSession::Present(const TextConsole& console) {
  int lines = 0, columns = 0;
  getmaxyx(stdscr, lines, columns);
  werase(stdscr);
  if (TooSmall()) {
    DrawEnlargeRequest(lines, columns);
  } else {
    DrawConsole(console);
    ShowCursor(console);
  }
  wrefresh(stdscr);
  if (console.BellCount() != bellsRung_) {
    bellsRung_ = console.BellCount();
    beep();
  }
}

int TerminalSession::ReadByte(int timeoutMs) {
  for (;;) {
    if (signalRestore.interruptPending) {
      signalRestore.interruptPending = 0;
      return kCtrlC;
    }
    wtimeout(stdscr, timeoutMs < 0 ? -1 : timeoutMs);
    errno = 0;
    int got = wgetch(stdscr);
    if (got == KEY_RESIZE) {
      Present(Console());
      if (timeoutMs >= 0) return kNoByte;
      continue;
    }
    if (got == ERR) {
      if (timeoutMs >= 0) return kNoByte;
      if (errno == EINTR) continue;
      return kTerminalInputGone;
    }
    if (got >= 0 && got <= 255) return got;
  }
}

std::optional<TerminalSession> session;
bool sessionFailed = false;

}  // namespace

bool IsInteractiveTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

bool OpenTerminalSession() {
  if (session) return true;
  if (sessionFailed || !IsInteractiveTerminal()) return false;
  session.emplace();
  if (!session->Ok()) {
    session.reset();
    sessionFailed = true;
    return false;
  }
  return true;
}

bool TerminalSessionOpen() { return session.has_value(); }

void PresentConsole() {
  if (session) session->Present(Console());
}

int ReadTerminalByte(int timeoutMs) {
  return session ? session->ReadByte(timeoutMs) : kTerminalInputGone;
}

bool TerminalTooSmall() { return session && session->TooSmall(); }

void RingTerminalBell() {
  if (session) session->Bell();
}

void DeliverInterruptAsCtrlC(bool on) { signalRestore.interruptAsCtrlC = on ? 1 : 0; }

bool CloseTerminalSession() {
  if (!session) return false;
  std::fflush(stdout);
  session.reset();
  return true;
}
