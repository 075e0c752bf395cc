// The font file browser: a ten-row list over the current directory's entries
// that the arrow keys page through, Enter moving into directories and roots
// until a font file is picked. Departures from the DOS program: any number of
// entries (no 8-bit count), names drawn as glyphs and cut only on screen, the
// details shown for every font file without touching its attributes, and a
// directory that cannot be entered beeps instead of ending the program.
#include "vanfont/ui/font_browser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/dos_keys.h"
#include "platform/io_status.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/text_console.h"
#include "vanfont/ui/browser_entries.h"
#include "vanfont/ui/browser_roots.h"
#include "vanfont/ui/screen_save.h"
#include "vanfont/ui/toolkit.h"

namespace {

struct AttributeName {
  uint16_t word;
  const char* text;
};

// First row whose word equals the file's attribute word wins; the first
// row's spelling is the program's own.
constexpr std::array<AttributeName, 15> kAttributeNames = {{
    {0x27, "Arcive/ReadOnly/System/Hidden"},
    {0x07, "ReadOnly/System/Hidden"},
    {0x23, "Archive/ReadOnly/Hidden"},
    {0x26, "Archive/System/Hidden"},
    {0x25, "Archive/System/ReadOnly"},
    {0x21, "Archive/ReadOnly"},
    {0x22, "Archive/Hidden"},
    {0x24, "Archive/System"},
    {0x06, "Hidden/System"},
    {0x05, "ReadOnly/System"},
    {0x03, "ReadOnly/Hidden"},
    {0x01, "ReadOnly"},
    {0x20, "Archive"},
    {0x02, "Hidden"},
    {0x04, "System"},
}};

constexpr uint8_t kUpDownArrow = 18;  // ↕ at the right end of the highlight

constexpr int kListRows = 10;
constexpr int kFirstListLine = 11;  // the list box's row r stands on line r + 10
constexpr int kRowColumn = 32;
constexpr int kLabelColumn = 33;
constexpr size_t kLabelRoom = 16;  // columns 33..48; 49 holds the arrow
constexpr int kPathColumn = 5;
constexpr size_t kPathRoom = 72;  // columns 5..76, which the 73 blanks from 4 clear

constexpr BoxColours kListBox = {0, 8, 15};

// Selected entry number (from 1) and its row in the list box (1..10).
struct ListPosition {
  size_t selected = 1;
  int row = 1;
};

void WriteLabel(const BrowserEntry& entry, int row) {
  WriteGlyphsAt(kLabelColumn, row + kFirstListLine - 1,
                KeepStart(Utf8ToCp437(EntryLabel(entry)), kLabelRoom));
}

// Blanks row `row` of the list box with `blanks` spaces from column 32 and
// writes the label of entry `number` there when it exists.
void DrawListRow(const std::vector<BrowserEntry>& entries, int row, size_t number, int blanks) {
  SetColours(7, 0);
  WriteAt(kRowColumn, row + kFirstListLine - 1, RepeatChar(blanks, ' '));
  if (number >= 1 && number <= entries.size()) WriteLabel(entries[number - 1], row);
}

void ShowEntriesFrom(const std::vector<BrowserEntry>& entries, size_t first) {
  for (int row = 1; row <= kListRows; ++row)
    DrawListRow(entries, row, first + static_cast<size_t>(row) - 1, 17);
}

void BlankList() {
  SetColours(7, 0);
  for (int row = 1; row <= kListRows; ++row)
    WriteAt(kRowColumn, row + kFirstListLine - 1, RepeatChar(18, ' '));
}

void Highlight(const std::vector<BrowserEntry>& entries, const ListPosition& at) {
  SetColours(15, 7);
  WriteAt(kRowColumn, at.row + kFirstListLine - 1, RepeatChar(17, ' '));
  Console().PutGlyph(kUpDownArrow);
  SetColours(8, 7);
  WriteLabel(entries[at.selected - 1], at.row);
}

const char* AttributeText(uint16_t word) {
  for (const AttributeName& name : kAttributeNames)
    if (name.word == word) return name.text;
  return "";
}

// Size and attribute lines of a font file; blank when the file has gone.
void ShowFontFileDetails(const BrowserEntry& entry) {
  std::string fileName = entry.path + entry.name;
  struct stat info;
  if (::stat(fileName.c_str(), &info) != 0) return;
  WriteAt(5, 4, "FileSize: " + std::to_string(info.st_size) + " bytes");
  WriteAt(5, 5, AttributeText(GetFileAttributes(fileName).value_or(0)));
}

void ShowInformation(const BrowserEntry& entry) {
  SetColours(8, 7);
  WriteAt(4, 3, RepeatChar(73, ' '));
  WriteGlyphsAt(kPathColumn, 3, KeepEnd(Utf8ToCp437(EntryFullPath(entry)), kPathRoom));
  WriteAt(5, 4, RepeatChar(40, ' '));
  WriteAt(5, 5, RepeatChar(40, ' '));
  if (entry.kind == kFontFileEntry) ShowFontFileDetails(entry);
}

// One arrow key: the move, then the page change it calls for, first match.
void MoveSelection(const std::vector<BrowserEntry>& entries, uint8_t scan, ListPosition& at) {
  if (scan == kScanUp || scan == kScanLeft) {
    --at.row;
    if (at.selected > 1) --at.selected;
    if (at.selected == 10 && at.row == 0) at.row = 10;
    if (at.selected == 1 && at.row == 0) at.row = 1;
  } else if (scan == kScanDown || scan == kScanRight) {
    if (at.selected < entries.size()) {
      ++at.selected;
      ++at.row;
    }
  }
  if (at.row == kListRows + 1) {
    at.row = 1;
    ShowEntriesFrom(entries, at.selected);
  } else if (at.row == 0 && at.selected >= 10) {
    at.row = kListRows;
    ShowEntriesFrom(entries, at.selected - 9);
  } else if (at.selected == 10 && at.row == kListRows) {
    ShowEntriesFrom(entries, 1);
  }
}

// Runs the keys until Enter or Esc and returns which.
uint8_t RunKeys(const std::vector<BrowserEntry>& entries, ListPosition& at) {
  for (;;) {
    Highlight(entries, at);
    ShowInformation(entries[at.selected - 1]);
    uint8_t key = ReadKey();
    if (key == kEnter || key == kEsc) return key;
    if (key != 0) continue;
    uint8_t scan = ReadKey();
    DrawListRow(entries, at.row, at.selected, 18);
    MoveSelection(entries, scan, at);
  }
}

// Changes into a directory only when it can be listed too, so that the
// browser never stands in a folder it cannot show.
bool EnterDirectory(const std::string& name) {
  int directory = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return false;
  bool entered = ::fchdir(directory) == 0;
  ::close(directory);
  return entered;
}

std::string CurrentDirectoryText() {
  char* path = ::getcwd(nullptr, 0);
  if (!path) return ".";
  std::string text = path;
  std::free(path);
  return text;
}

void DrawBrowserFrame(std::string_view mask) {
  DrawBox({30, 8, 51, 22}, {kRaisedGrey});
  DrawBox({31, 10, 50, 21}, {kListBox, "", kSingleLineFrame});
  DrawBox({1, 1, 80, 6}, {kRaisedGrey});
  SetColours(8, 7);
  WriteAt(5, 2, "Mask: " + std::string(mask));
  WriteAt(35, 9, "Load A Font");
}

// Walks directories until Enter on a font file (true, the file in `chosen`)
// or Esc (false).
bool WalkDirectories(std::string_view mask, BrowserEntry& chosen) {
  for (;;) {
    std::string current = CurrentDirectoryText();
    std::vector<std::string> roots = BuildDriveList();
    std::vector<BrowserEntry> entries =
        ListEntries(current, mask, roots, RootHolding(roots, current));
    for (int row = 1; row <= kListRows; ++row)
      DrawListRow(entries, row, static_cast<size_t>(row), 18);
    ListPosition at;
    for (;;) {
      if (RunKeys(entries, at) == kEsc) return false;
      const BrowserEntry& entry = entries[at.selected - 1];
      if (entry.kind == kFontFileEntry) {
        chosen = entry;
        return true;
      }
      if (entry.kind == kRootEntry) {
        EnterDirectory(entry.name);  // a root that went away: read wherever we are
        break;
      }
      if (entry.name == "." || EnterDirectory(entry.name)) break;
      Beep();
    }
    BlankList();
  }
}

// Back to where the browser started; the rest of the program relies on it.
void ReturnToStart(int startDirectory, const std::string& startPath) {
  bool back = startDirectory >= 0 ? ::fchdir(startDirectory) == 0 : ::chdir(startPath.c_str()) == 0;
  if (back) return;
  HaltWithRuntimeError(errno == EACCES || errno == EPERM ? kAccessDenied : kPathNotFound);
}

}  // namespace

BrowseResult BrowseFontFiles(std::string_view mask) {
  SavedScreen under = SaveScreen();
  DrawBrowserFrame(mask);
  // Held open so that the way back survives a rename of the start folder.
  std::string startPath = CurrentDirectoryText();
  int startDirectory = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  SetCursorShape(kCursorHidden);

  BrowserEntry chosen;
  bool picked = WalkDirectories(mask, chosen);
  RestoreScreen(std::move(under));
  BrowseResult result{std::string(kBrowserCancelMarker), std::string(kBrowserCancelMarker)};
  if (picked) result = {chosen.path + chosen.name, chosen.name};

  ReturnToStart(startDirectory, startPath);
  if (startDirectory >= 0) ::close(startDirectory);
  SetCursorShape(kCursorNormal);
  return result;
}
