// The -v viewer: a title bar, rows scrolling in at the bottom of a 23-line
// window, and a prompt bar that waits for Enter after rows 22, 44 and the last
// used row. Each cell is put on the console as its glyph, one column per cell:
// the bytes 7, 8, 10 and 13 that readers store are pictures, not commands
// (written as commands they garbled the page). The file name is shown the
// same way, its UTF-8 decoded to glyphs, and cut at 255 characters, so no name
// can scroll the title away.
// Ctrl-C ends the viewer at once (exit code 130), as the old program's break
// check did; on a terminal it cannot drive it says so and shows the page as text.
#include "vfor/viewer.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/text_console.h"
#include "screen/vforlib.h"

namespace {

constexpr std::string_view kTitle = "Vantrel v3.0 Frame Oracle File Viewer   FileName: ";
constexpr uint8_t kSeparator = 179;
constexpr int kSeparatorColumn = 39;
constexpr int kFileNameColumn = 51;
constexpr size_t kLongestFileName = 255;
constexpr int kPromptColumn = 28;
constexpr std::string_view kContinuePrompt = "PRESS ENTER TO CONTINUE";
constexpr std::string_view kEndPrompt = "    - END OF FILE -";
constexpr int kViewTop = 2, kViewBottom = 24, kPromptLine = 25;
constexpr int kViewLines = kViewBottom - kViewTop + 1;
constexpr int kInterruptedExitCode = 130;  // what a shell reports for a SIGINT

// The console as it stands is shown, without a status line.
void EndOnCtrlC() { EndProgram(kInterruptedExitCode); }

void SayWhenTerminalCannotBeDriven() {
  if (!TerminalCannotBeDriven()) return;
  const char* type = std::getenv("TERM");
  std::fprintf(stderr, "vfor: unknown terminal type \"%s\"; the page is shown as text.\n",
               type ? type : "");
}

void SetWholeConsoleWindow() { Console().SetWindow(1, 1, kConsoleColumns, kConsoleLines); }
void SetViewWindow() { Console().SetWindow(1, kViewTop, kConsoleColumns, kViewBottom); }

void DrawTitleBar(const std::string& title) {
  SetWholeConsoleWindow();
  CB(15, 1);
  SGotoXY(1, 1);
  Console().ClearToEndOfLine();
  SGotoXY(1, kPromptLine);
  Console().ClearToEndOfLine();
  SGotoXY(1, 1);
  SWrite(kTitle);
  CO(14, 't');
  SGotoXY(kSeparatorColumn, 1);
  Console().PutGlyph(kSeparator);
  CO(15, 't');
  SGotoXY(kFileNameColumn, 1);
  std::string glyphs = Utf8ToCp437(title);
  Console().PutGlyphs(std::string_view(glyphs).substr(0, kLongestFileName));
}

// The row enters on the window's bottom line; the 80th cell carries the
// cursor past the window, which scrolls the row up one line.
void ScrollRowIn(const ScreenBuffer& screen, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const ScreenCell& cell = CellAt(screen, column, row);
    CB(cell.fore, cell.back);
    SGotoXY(static_cast<uint8_t>(column), kViewLines);
    Console().PutGlyph(cell.ch);
  }
}

void Pause(bool atEnd) {
  SetWholeConsoleWindow();
  CB(15, 1);
  SGotoXY(kPromptColumn, kPromptLine);
  SWrite(atEnd ? kEndPrompt : kContinuePrompt);
  WaitForEnter();
  SGotoXY(1, kPromptLine);
  Console().ClearToEndOfLine();
  SetViewWindow();
}

}  // namespace

void ViewScreen(const std::string& title, ScreenBuffer& screen) {
  SetCtrlCHandler(&EndOnCtrlC);
  SayWhenTerminalCannotBeDriven();
  NormaliseBlanks(screen);
  DrawTitleBar(title);
  SetViewWindow();
  CB(7, 0);
  Console().ClearWindow();
  int lastRow = LastUsedRow(screen, kScreenRows);
  for (int row = 1; row <= lastRow; ++row) {
    ScrollRowIn(screen, row);
    if (row == 22 || row == 44 || row == lastRow) Pause(row == lastRow);
  }
  SetWholeConsoleWindow();
  CB(7, 0);
  SGotoXY(1, kPromptLine);
  Console().ClearToEndOfLine();
  SetCtrlCHandler(nullptr);
}
