// The font browser on a scripted keyboard over temporary directory trees: the
// frame, the ten-row list and its paging for any entry count, Enter on
// directories, roots and font files, Esc, the information lines, names that
// must not reach the terminal raw, and the ways that end in a beep or a halt.
// The list box is dumped as entry numbers, one per row ("-" for an empty row,
// "*" after the highlighted one), numbers as the listing order gives them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "tests/support/console_dump.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_keyboard.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/browser_entries.h"
#include "vanfont/ui/browser_roots.h"
#include "vanfont/ui/font_browser.h"
#include "vanfont/ui/toolkit.h"

namespace {

constexpr uint8_t kUp = kScanUp, kLeft = kScanLeft, kRight = kScanRight, kDown = kScanDown,
                  kF1 = kScanF1;
const std::string kFontBytes(kFontRecordSize, ' ');
// Esc returns this marker as both path and name, so a caller recognises a cancel by comparing with
// it.
const std::string kCancel(kBrowserCancelMarker);

// Builds the byte sequence a keyboard delivers: an extended key is a 0 followed by its scan code,
// so Down(9) adds 18 bytes, while a plain key adds one. Counts of keys read or left in the tests
// below are counts of these bytes.
struct Keys {
  std::vector<uint8_t> bytes;
  Keys& Extended(uint8_t scan, int times = 1) {
    for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), {0, scan});
    return *this;
  }
  Keys& Down(int times = 1) { return Extended(kDown, times); }
  Keys& Up(int times = 1) { return Extended(kUp, times); }
  Keys& Key(uint8_t key) {
    bytes.push_back(key);
    return *this;
  }
};

// The entries as the browser lists the current directory.
std::vector<BrowserEntry> Listing() {
  std::string here = CurrentDirectory();
  std::vector<std::string> roots = BuildDriveList();
  // The root that holds the current directory is passed as the skipped one. Order comes from the
  // directory itself, so tests look up an entry's number here instead of assuming it.
  return ListEntries(here, "*.VFT", roots, RootHolding(roots, here));
}

// Number (from 1) of the entry named `name` in `entries`, 0 when absent.
size_t NumberOf(const std::vector<BrowserEntry>& entries, const std::string& name) {
  // Callers turn the number into number - 1 presses of Down, so they should rule out 0 first.
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == name) return i + 1;
  return 0;
}

// On a blank line the search returns npos, and npos + 1 wraps to 0, so the whole text is erased.
std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

// How each entry's label shows in the list box.
std::vector<std::string> ShownLabels(const std::vector<BrowserEntry>& entries) {
  std::vector<std::string> labels;
  labels.reserve(entries.size());
  for (const BrowserEntry& entry : entries)
    labels.push_back(KeepStart(Utf8ToCp437(EntryLabel(entry)), 16));
  return labels;
}

// The list box as entry numbers of the entries with `labels`, e.g.
// "11* 12 13 - - ...".
std::string ListDump(const std::vector<std::string>& labels) {
  std::string dump;
  for (int row = 1; row <= 10; ++row) {
    int line = row + 10;
    std::string shown = Trimmed(ConsoleBytes(Console(), line, 33, 48));
    // Text that fits no label is kept behind a question mark, so a failure shows what was on the
    // screen.
    std::string token = shown.empty() ? "-" : "?" + shown;
    for (size_t i = 0; i < labels.size() && !shown.empty(); ++i)
      if (shown == labels[i]) token = std::to_string(i + 1);
    const ConsoleCell& arrow = Console().CellAt(49, line);
    // The highlight is recognised by the arrow next to the box, character 18 in attribute 0x7F at
    // column 49, independent of the label's own colours.
    if (arrow.ch == 18 && arrow.attribute == 0x7F) token += "*";
    dump += (dump.empty() ? "" : " ") + token;
  }
  return dump;
}

std::string ListDump(const std::vector<BrowserEntry>& entries) {
  // Builds the labels anew on each call; tests that dump at every key prepare them once and use
  // the other overload.
  return ListDump(ShownLabels(entries));
}

// What the list box should show with entry `selected` of `count` selected.
std::string ModelDump(size_t selected, size_t count) {
  // Pages start at 1, 11, 21 and so on. For entry 20, (20 - 1) / 10 * 10 + 1 = 11; for entry 21 it
  // is 21. Selected must be at least 1, because size_t would wrap below that.
  size_t first = (selected - 1) / 10 * 10 + 1;
  std::string dump;
  for (size_t number = first; number < first + 10; ++number) {
    // Rows past the last entry are dashes: with 25 entries the third page is 21 to 25 and five
    // dashes.
    std::string token = number <= count ? std::to_string(number) : "-";
    if (number == selected) token += "*";
    dump += (dump.empty() ? "" : " ") + token;
  }
  return dump;
}

// Columns 5 to 76 give 72 characters, the room a full path has before it is cut.
std::string InfoLine(int line) { return Trimmed(ConsoleBytes(Console(), line, 5, 76)); }

class BrowserScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    Console().Reset();
    const char* home = std::getenv("HOME");
    // An unset HOME is remembered apart from an empty one, so TearDown can restore either state.
    // The value is copied because the setenv below may invalidate the pointer.
    hadHome_ = home != nullptr;
    if (home) home_ = home;
    // Home is the temporary folder, so the test's own folder is on that root.
    ::setenv("HOME", temp_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (hadHome_)
      ::setenv("HOME", home_.c_str(), 1);
    else
      ::unsetenv("HOME");
  }

  // Runs the browser with `keys`; `onWait` looks at the screen before each key.
  BrowseResult Browse(const Keys& keys, std::function<void()> onWait = {}) {
    // The browser is not handed the keyboard, so this object has to live for the whole call.
    ScriptedKeyboard keyboard(keys.bytes, std::move(onWait));
    BrowseResult result = BrowseFontFiles("*.VFT");
    // Bytes left over mean that the browser returned before the script was through, and a check
    // made in the callback may then have seen too little.
    EXPECT_EQ(keyboard.KeysLeft(), 0u) << "the browser left before the script ended";
    return result;
  }

  // Runs `keys` then Esc; returns the list box as it stood before the Esc.
  std::string DumpAfter(Keys keys, const std::vector<BrowserEntry>& entries) {
    std::string last;
    std::vector<std::string> labels = ShownLabels(entries);
    // The callback runs before each byte and overwrites last, so what remains is the screen just
    // before Esc. Keys are taken by value, so the added Esc does not reach the caller's script.
    Browse(keys.Key(kEsc), [&] { last = ListDump(labels); });
    return last;
  }

  // Font files f01.vft... so that the folder lists exactly `total` entries.
  std::vector<BrowserEntry> FillTo(size_t total, bool asDirectories = false) {
    // The dot entries and the machine's roots are already in the listing and their number varies.
    // Only the difference is created: with 4 entries present and a total of 25, that is 21 files.
    // The caller must be inside temp_, since Listing reads the current directory.
    size_t fixed = Listing().size();
    for (size_t i = 1; fixed + i <= total; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, asDirectories ? "d%03zu" : "f%03zu.vft", i);
      if (asDirectories)
        temp_.MakeDir(name);
      else
        temp_.WriteFile(name, kFontBytes);
    }
    std::vector<BrowserEntry> entries = Listing();
    // Also fails when the machine has more roots than total allows for, as nothing is removed to
    // get down to it.
    EXPECT_EQ(entries.size(), total);
    return entries;
  }

  TempDir temp_;
  std::string home_;
  bool hadHome_ = false;
};

TEST_F(BrowserScreen, FrameFirstListAndInformation) {
  temp_.MakeDir("fonts");
  WorkingDirectory in(temp_.Path());
  std::vector<BrowserEntry> entries = Listing();
  std::string here = CurrentDirectory();
  // The expectations sit in a callback. Without this flag they would pass unnoticed if the
  // callback were not called.
  bool looked = false;
  Browse(Keys().Key(kEsc), [&] {
    looked = true;
    // ConsoleBytes takes the line first and then the columns, whereas CellAt takes the column
    // first: this text starts at the cell checked next.
    EXPECT_EQ(ConsoleBytes(Console(), 2, 5, 15), "Mask: *.VFT");
    EXPECT_EQ(Console().CellAt(5, 2).attribute, 0x78);
    EXPECT_EQ(ConsoleBytes(Console(), 9, 35, 45), "Load A Font");
    EXPECT_EQ(ConsoleBytes(Console(), 10, 31, 31), "\xda");
    EXPECT_EQ(ConsoleBytes(Console(), 21, 50, 50), "\xd9");
    EXPECT_EQ(Console().CellAt(31, 10).attribute, 0x08);
    EXPECT_EQ(ConsoleBytes(Console(), 8, 30, 30), "\xdb");
    EXPECT_EQ(ConsoleBytes(Console(), 6, 1, 2), "\xdb\xdc");
    EXPECT_EQ(Console().Cursor(), CursorShape::kHidden);
    EXPECT_EQ(ListDump(entries), ModelDump(1, entries.size()));
    EXPECT_EQ(InfoLine(3), here + "/.");
    // The first entry is a directory, so the size and attribute lines stay empty.
    EXPECT_EQ(InfoLine(4), "");
    EXPECT_EQ(InfoLine(5), "");
    // Unselected labels in 7/0, the highlighted one in 8/7.
    EXPECT_EQ(Console().CellAt(33, 11).attribute, 0x78);
    EXPECT_EQ(Console().CellAt(33, 12).attribute, 0x07);
  });
  EXPECT_TRUE(looked);
}

TEST_F(BrowserScreen, TwentyFiveEntriesPageByTen) {
  WorkingDirectory in(temp_.Path());
  std::vector<BrowserEntry> entries = FillTo(25);
  struct Row {
    const char* name;
    Keys keys;
    const char* expected;
  };
  // The selection starts at 1, so Down(9) reaches 10 and Down(10) turns the page. Down(25) is one
  // press more than the 24 needed for the last entry. Turning back selects the bottom row of the
  // earlier page, not its top. F1 is a two-byte key like the arrows and must be consumed without
  // moving.
  const Row rows[] = {
      {"start", Keys(), "1* 2 3 4 5 6 7 8 9 10"},
      {"Down to 10 stays on the page", Keys().Down(9), "1 2 3 4 5 6 7 8 9 10*"},
      {"Down from 10 shows 11..20", Keys().Down(10), "11* 12 13 14 15 16 17 18 19 20"},
      {"Up from 11 shows 1..10", Keys().Down(10).Up(), "1 2 3 4 5 6 7 8 9 10*"},
      {"Down from 20 shows 21..25", Keys().Down(20), "21* 22 23 24 25 - - - - -"},
      {"Up from 21 shows 11..20", Keys().Down(20).Up(), "11 12 13 14 15 16 17 18 19 20*"},
      {"Down on 25 does nothing", Keys().Down(25), "21 22 23 24 25* - - - - -"},
      {"Up on 1 stays", Keys().Up(3), "1* 2 3 4 5 6 7 8 9 10"},
      {"Right and Left move like Down and Up", Keys().Extended(kRight, 10).Extended(kLeft),
       "1 2 3 4 5 6 7 8 9 10*"},
      {"other keys do not move", Keys().Down(2).Extended(kF1).Key('x').Key(' '),
       "1 2 3* 4 5 6 7 8 9 10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what the previous run drew, so a row cannot pass on leftovers.
    Console().Reset();
    EXPECT_EQ(DumpAfter(row.keys, entries), row.expected);
  }
}

// No 8-bit count: a folder of more than 255 entries pages to its last, and a
// walk up and down keeps list, highlight and information line in step.
TEST_F(BrowserScreen, MoreThan255EntriesPageToTheLast) {
  WorkingDirectory in(temp_.Path());
  std::vector<BrowserEntry> entries = FillTo(263, /*asDirectories=*/true);
  // 262 presses lead from entry 1 to 263; the 300 of the next line have 38 to spare, which must
  // change nothing.
  EXPECT_EQ(DumpAfter(Keys().Down(262), entries), "261 262 263* - - - - - - -");
  EXPECT_EQ(DumpAfter(Keys().Down(300), entries), "261 262 263* - - - - - - -");

  Keys walk;
  std::map<size_t, size_t> selectedAfter;  // keys read so far -> selected entry
  // A fixed seed gives the same walk on every run, so a failure can be repeated.
  std::mt19937 random(263);
  size_t selected = 1, furthest = 1;
  for (int step = 0; step < 300; ++step) {
    // Two steps in three go down, 1 to 12 presses each, which over 300 steps is far more than the
    // 262 needed.
    bool down = random() % 3 != 0;  // drifts down so that it reaches the end
    int times = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < times; ++i) {
      walk.Extended(down ? kDown : kUp);
      // Mirrors the browser's clamping at both ends. At entry 1 the subtraction gives 0 and is
      // raised to 1, so the unsigned value does not wrap.
      selected = down ? std::min(selected + 1, entries.size()) : std::max<size_t>(selected - 1, 1);
      // Recorded after the second byte of a key, so the positions are 2, 4, 6 and so on.
      selectedAfter[walk.bytes.size()] = selected;
      furthest = std::max(furthest, selected);
    }
  }
  walk.Key(kEsc);
  size_t checked = 0;
  std::vector<std::string> labels = ShownLabels(entries);
  {
    // The callback needs the keyboard that is still being constructed, so it goes through a
    // pointer set right afterwards. That is in time, because the first wait happens inside
    // BrowseFontFiles.
    ScriptedKeyboard* keyboard = nullptr;
    ScriptedKeyboard script(walk.bytes, [&] {
      auto after = selectedAfter.find(keyboard->KeysRead());
      // Between the 0 and the scan code the move has not happened yet; that wait, and the one
      // before the first key, have no entry in the map.
      if (after == selectedAfter.end()) return;
      ++checked;
      // A fatal failure here leaves just the callback, and the walk goes on to its end.
      ASSERT_EQ(ListDump(labels), ModelDump(after->second, entries.size()))
          << "after " << keyboard->KeysRead() << " key bytes";
      ASSERT_EQ(InfoLine(3), EntryFullPath(entries[after->second - 1]));
    });
    keyboard = &script;
    EXPECT_EQ(BrowseFontFiles("*.VFT").path, kCancel);
  }
  // Shows that the screen was compared after every arrow key and that no wait was missed.
  EXPECT_EQ(checked, selectedAfter.size());
  EXPECT_EQ(furthest, entries.size()) << "the walk should have reached the last entry";
}

TEST_F(BrowserScreen, EnterOnDotReadsTheFolderAgain) {
  WorkingDirectory in(temp_.Path());
  std::string here = CurrentDirectory();
  std::vector<BrowserEntry> before = Listing();
  std::vector<BrowserEntry> after;
  int waits = 0;
  std::string dumpAfterEnter;
  Browse(Keys().Key(kEnter).Key(kEsc), [&] {
    // The first wait comes after the browser has read the folder, so the new file can appear only
    // through a second reading.
    if (++waits == 1) temp_.WriteFile("new.vft", kFontBytes);
    if (waits == 2) {
      // Listed after the file exists, because a new name may land anywhere in the directory's
      // order.
      after = Listing();
      dumpAfterEnter = ListDump(after);
    }
  });
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_NE(NumberOf(after, "new.vft"), 0u);
  // Reading again also puts the selection back on the first entry.
  EXPECT_EQ(dumpAfterEnter, ModelDump(1, after.size()));
  EXPECT_EQ(CurrentDirectory(), here);
}

TEST_F(BrowserScreen, EnterOnParentMovesUp) {
  temp_.MakeDir("start/inner");
  WorkingDirectory in(temp_ / "start");
  std::string start = CurrentDirectory();
  std::string parent = start.substr(0, start.rfind('/'));
  std::vector<std::string> infoLines;
  // ".." is entry 2.
  Keys keys = Keys().Down().Key(kEnter);
  BrowseResult result = Browse(keys.Key(kEsc), [&] { infoLines.push_back(InfoLine(3)); });
  ASSERT_EQ(infoLines.size(), 4u);
  EXPECT_EQ(infoLines[0], start + "/.");
  EXPECT_EQ(infoLines[2], start + "/..");
  EXPECT_EQ(infoLines[3], parent + "/.");
  EXPECT_EQ(result.path, kCancel);
  EXPECT_EQ(result.name, kCancel);
  // The walk changed the process's directory, and Esc has to undo that.
  EXPECT_EQ(CurrentDirectory(), start);
}

TEST_F(BrowserScreen, EscAfterWalkingRestoresScreenAndStartDirectory) {
  temp_.MakeDir("start/inner");
  WorkingDirectory in(temp_ / "start");
  std::string start = CurrentDirectory();
  // A position, colours and text other than the defaults, so that restoring them differs from a
  // plain reset.
  Console().GotoXY(3, 7);
  SetColours(14, 1);
  Console().Write("under the browser");
  SetCursorShape(kCursorHidden);
  // Every cell is saved with character and attribute, line by line; the comparison at the end must
  // run in the same order.
  std::vector<ConsoleCell> cells;
  for (int line = 1; line <= kConsoleLines; ++line)
    for (int column = 1; column <= kConsoleColumns; ++column)
      cells.push_back(Console().CellAt(column, line));
  int cursorColumn = Console().CursorColumn(), cursorLine = Console().CursorLine();

  // Into "inner", back out with "..", then onto the first root, then Esc.
  std::vector<BrowserEntry> entries = Listing();
  size_t inner = NumberOf(entries, "inner");
  ASSERT_NE(inner, 0u);
  // Entering a directory selects its first entry, so one Down inside "inner" is enough to reach
  // "..".
  Keys keys = Keys().Down(static_cast<int>(inner) - 1).Key(kEnter).Down().Key(kEnter);
  keys.Down(2).Key(kEnter).Key(kEsc);  // in "start" again, ".." is 2 and the first root 3
  std::vector<std::string> walked;
  BrowseResult result = Browse(keys, [&] { walked.push_back(CurrentDirectory()); });
  EXPECT_EQ(result.path, kCancel);
  EXPECT_EQ(result.name, kCancel);
  EXPECT_EQ(CurrentDirectory(), start);
  ASSERT_FALSE(walked.empty());
  // The last wait is the one before Esc, when the browser stood in the root. Listing runs in
  // "start" again by now, where the third entry is that same root.
  EXPECT_EQ(walked.back(), Listing()[2].name) << "the walk ended on the first root";

  size_t at = 0;
  for (int line = 1; line <= kConsoleLines; ++line)
    for (int column = 1; column <= kConsoleColumns; ++column)
      ASSERT_EQ(Console().CellAt(column, line), cells[at++]) << column << "," << line;
  EXPECT_EQ(Console().CursorColumn(), cursorColumn);
  EXPECT_EQ(Console().CursorLine(), cursorLine);
  // SetColours(14, 1) gives 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(Console().Attribute(), 0x1E);
  // The cursor shape is not put back like the rest: it was hidden before the call and is normal
  // after it.
  EXPECT_EQ(Console().Cursor(), CursorShape::kNormal);
}

TEST_F(BrowserScreen, EnterOnAFontFileReturnsItsPathAndName) {
  temp_.WriteFile("fonts/BLOCK.VFT", kFontBytes);
  WorkingDirectory in(temp_.Path());
  std::string start = CurrentDirectory();
  size_t fonts = NumberOf(Listing(), "fonts");
  ASSERT_NE(fonts, 0u);
  size_t block = 0;
  {
    // The number has to be looked up inside the folder itself. The block ends the stay there, so
    // the browser starts from the outer one.
    WorkingDirectory inFonts("fonts");
    block = NumberOf(Listing(), "BLOCK.VFT");
  }
  ASSERT_NE(block, 0u);
  // The script relies on the selection starting at 1 in the new folder, so the second count of
  // presses is independent of the first.
  Keys keys = Keys().Down(static_cast<int>(fonts) - 1).Key(kEnter);
  BrowseResult result = Browse(keys.Down(static_cast<int>(block) - 1).Key(kEnter));
  EXPECT_EQ(result.path, start + "/fonts/BLOCK.VFT");
  EXPECT_EQ(result.name, "BLOCK.VFT");
  EXPECT_EQ(CurrentDirectory(), start);
}

TEST_F(BrowserScreen, SizeAndAttributeLines) {
  temp_.WriteFile("plain.vft", kFontBytes, 0644);
  temp_.WriteFile("readonly.vft", kFontBytes, 0444);
  temp_.WriteFile(".hidden.vft", kFontBytes, 0644);
  temp_.WriteFile(".both.vft", kFontBytes, 0444);
  temp_.MakeDir("folder");
  WorkingDirectory in(temp_.Path());
  std::vector<BrowserEntry> entries = Listing();
  struct Row {
    const char* name;
    const char* size;
    const char* attributes;
    int mode;  // the same after the browser looked at the file
  };
  // The size is that of kFontBytes. Hidden follows from the leading dot and ReadOnly from a mode
  // without write permission; with both, the two words are joined by a slash. A directory shows
  // neither line.
  const Row rows[] = {
      {"plain.vft", "FileSize: 8048 bytes", "", 0644},
      {"readonly.vft", "FileSize: 8048 bytes", "ReadOnly", 0444},
      {".hidden.vft", "FileSize: 8048 bytes", "Hidden", 0644},
      {".both.vft", "FileSize: 8048 bytes", "ReadOnly/Hidden", 0444},
      {"folder", "", "", 0755},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    size_t number = NumberOf(entries, row.name);
    ASSERT_NE(number, 0u);
    std::string size, attributes;
    int colour = 0;
    Browse(Keys().Down(static_cast<int>(number) - 1).Key(kEsc), [&] {
      size = InfoLine(4);
      attributes = InfoLine(5);
      colour = Console().CellAt(5, 4).attribute;
    });
    EXPECT_EQ(size, row.size);
    EXPECT_EQ(attributes, row.attributes);
    // The information area keeps its colour even where the line is empty, as for the folder.
    EXPECT_EQ(colour, 0x78);
    // The mask removes the file type bits and leaves the permissions for comparison.
    EXPECT_EQ(FileMode(temp_ / row.name) & 0777, row.mode);
  }
}

// Names are drawn as glyphs: a bell or an escape in a name is a symbol in a
// cell, never a code for the terminal; long names are cut on screen only.
TEST_F(BrowserScreen, StrangeAndLongNamesAreCutAndShownAsGlyphs) {
  // 244 bytes in all, within the 255 Linux file systems commonly allow for a name, but far wider
  // than either place it is shown.
  std::string longName = std::string(240, 'n') + ".vft";
  temp_.WriteFile(longName, kFontBytes);
  temp_.WriteFile("bell\x07\x1b[2J.vft", kFontBytes);
  temp_.WriteFile("caf\xc3\xa9-\xff.vft", kFontBytes);
  WorkingDirectory in(temp_.Path());
  std::string here = CurrentDirectory();
  std::vector<BrowserEntry> entries = Listing();
  struct Row {
    std::string name;
    std::string label;  // columns 33..48 of the highlighted row
    std::string info;   // line 3 from column 5
  };
  // The line holds 72 characters: the cut mark and the last 71 of the path. The name has 244, so
  // those 71 all come from it, 67 times n and ".vft".
  std::string longInfo =
      "\xae" + (here + "/" + longName).substr(here.size() + 1 + longName.size() - 71);
  const Row rows[] = {
      {longName, std::string(15, 'n') + "\xaf", longInfo},
      {"bell\x07\x1b[2J.vft", "bell\x07\x1b[2J.vft", here + "/bell\x07\x1b[2J.vft"},
      {"caf\xc3\xa9-\xff.vft", "caf\x82-?.vft", Utf8ToCp437(here) + "/caf\x82-?.vft"},
  };
  int bells = Console().BellCount();
  for (const Row& row : rows) {
    SCOPED_TRACE(Utf8ToCp437(row.name));
    size_t number = NumberOf(entries, row.name);
    ASSERT_NE(number, 0u);
    std::string label, info;
    Keys keys = Keys().Down(static_cast<int>(number) - 1);
    // Enter on a font file ends the browser without an Esc, so the last look is the one with that
    // file highlighted.
    BrowseResult result = Browse(keys.Key(kEnter), [&] {
      // Turns the entry number into its screen line: entry 13 is the third row of its page, 12 %
      // 10 + 11 = 13.
      int line = static_cast<int>((number - 1) % 10) + 11;
      label = Trimmed(ConsoleBytes(Console(), line, 33, 48));
      info = InfoLine(3);
    });
    EXPECT_EQ(label, row.label);
    EXPECT_EQ(info, row.info);
    EXPECT_EQ(result.path, here + "/" + row.name) << "the full name, never the cut one";
    EXPECT_EQ(result.name, row.name);
  }
  EXPECT_EQ(Console().BellCount(), bells) << "a byte 7 in a name must not ring";
}

// Permissions do not stop root, so these run as the unprivileged user in a
// child; the child prints what it saw.
class BrowserPermissions : public BrowserScreen {
 protected:
  void SetUp() override {
    // The base must run before the skip. TearDown follows a skipped test as well, and without the
    // saved value it would remove HOME.
    BrowserScreen::SetUp();
    if (!CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run as";
  }
};

TEST_F(BrowserPermissions, ADirectoryThatCannotBeEnteredBeepsAndStays) {
  temp_.MakeDir("locked", 0);
  temp_.MakeDir("search-only", 0111);
  std::string here;
  {
    WorkingDirectory in(temp_.Path());
    here = CurrentDirectory();
  }
  // Mode 0 forbids everything, while 0111 would let a plain change of directory succeed; the
  // browser must refuse both, because the second cannot be listed.
  for (const char* name : {"locked", "search-only"}) {
    SCOPED_TRACE(name);
    RunResult run = RunInChild([&] {
      if (!BecomeRunner() || ::chdir(temp_.Path().c_str()) != 0) std::_Exit(99);
      std::vector<BrowserEntry> entries = Listing();
      size_t number = NumberOf(entries, name);
      // Beeps are counted from here, so earlier ones do not matter.
      int beeps = BeepCount();
      std::string seen;
      Keys keys = Keys().Down(static_cast<int>(number) - 1).Key(kEnter).Key(kEsc);
      ScriptedKeyboard* keyboard = nullptr;
      ScriptedKeyboard script(keys.bytes, [&] {
        if (keyboard->KeysLeft() != 1) return;  // the wait after Enter
        std::string list = ListDump(entries);
        seen = "beeps=" + std::to_string(BeepCount() - beeps) +
               " list=" + (list == ModelDump(number, entries.size()) ? "same" : list) +
               " info=" + InfoLine(3) + " in=" + CurrentDirectory();
      });
      keyboard = &script;
      BrowseResult result = BrowseFontFiles("*.VFT");
      std::printf("%s result=%s", seen.c_str(), result.path.c_str());
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One line covers the whole refusal: a single beep, list and highlight unchanged, the path
    // still shown, the directory not left, and Esc working afterwards.
    EXPECT_EQ(run.out,
              "beeps=1 list=same info=" + here + "/" + name + " in=" + here + " result=" + kCancel);
  }
}

TEST_F(BrowserPermissions, NoWayBackToTheStartIsARuntimeError) {
  temp_.MakeDir("start");
  temp_.MakeDir("start/inner");
  RunResult run = RunInChild(
      [&] {
        if (!BecomeRunner() || ::chdir((temp_ / "start").c_str()) != 0) std::_Exit(99);
        size_t inner = NumberOf(Listing(), "inner");
        Keys keys = Keys().Down(static_cast<int>(inner) - 1).Key(kEnter).Key(kEsc);
        ScriptedKeyboard* keyboard = nullptr;
        ScriptedKeyboard script(keys.bytes, [&] {
          // With one byte left the browser already stands in "inner". Closing "start" at this
          // moment lets the walk in succeed and makes the return on Esc fail.
          if (keyboard->KeysLeft() == 1) ::chmod((temp_ / "start").c_str(), 0);
        });
        keyboard = &script;
        BrowseFontFiles("*.VFT");
        // Reached only if the call comes back, which the last check of the test rules out.
        std::printf("returned");
      },
      /*mergeStandardError=*/true);
  EXPECT_EQ(run.exitCode, 5);
  // The child's standard error is merged into its output, so the message is found here whichever
  // of the two it was written to.
  EXPECT_NE(run.out.find("Runtime error 5 at "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("returned"), std::string::npos);
}

}  // namespace
