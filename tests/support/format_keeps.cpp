/*
 * Predicts how each cell should look after passing through one or more formats and compares that
 * with the cell that came back. A table maps each format letter to a keep function; MatchesKept
 * feeds a cell through these in letter order, each taking the previous one's result, and reports
 * what differs. RuleCovers is a separate question that MatchesKept does not ask: whether the
 * screen holds bytes for which the rule makes no promise.
 */
#include "tests/support/format_keeps.h"

#include <cassert>
#include <cstdio>
#include <string_view>

#include "formats/text.h"

namespace format_keeps {

namespace {

bool IsSpace(const Expected& e) { return e.cell.ch == ' '; }

Expected KeepVbbs(Expected e, int) {
  if (IsSpace(e)) {
    e.anyFore = true;
  } else if (!e.anyFore) {
    // The adjustment comes first because the two special pairs below are matched against the
    // adjusted foreground. A foreground that an earlier format left open is not adjusted at all.
    AdjustForeground(e.cell.back, e.cell.fore);
    // The two pairs whose codes read back as another colour.
    if (e.cell.fore == 0 && e.cell.back == 0) e.cell.fore = 8;
    if (e.cell.fore == 7 && e.cell.back == 5) e.cell.fore = 15;
  }
  return e;
}

Expected KeepAnsi(Expected e, int row) {
  // Drops whatever earlier formats left and sets anyFore back to false, so these rows must match a
  // default cell exactly, foreground included.
  if (row > 24) return {ScreenCell{}, false};
  if (IsSpace(e)) e.anyFore = true;
  return e;
}

Expected KeepWildcat(Expected e, int) {
  // The base colour survives: kBlink + 4 comes back as 4, where KeepRenegade would expect 7.
  if (e.cell.fore >= kBlink) e.cell.fore = static_cast<uint8_t>(e.cell.fore - kBlink);
  return e;
}

Expected KeepRenegade(Expected e, int) {
  if (IsSpace(e))
    e.anyFore = true;
  else if (e.cell.fore >= kBlink)
    e.cell.fore = 7;
  return e;
}

Expected KeepPcBoard(Expected e, int) {
  if (IsSpace(e)) e.anyFore = true;
  return e;
}

// Also closes a foreground left open by an earlier format: after "AT" a space must be 7 on 0.
Expected KeepText(Expected e, int) { return {ScreenCell{7, 0, e.cell.ch}, false}; }

const FormatKeeps kKeeps[] = {
    {'M',
     "VBBS: every character; colours as AdjustForeground leaves them, except 0 on 0 "
     "back as 8 on 0 and 7 on 5 as 15 on 5; spaces keep their background",
     KeepVbbs},
    {'A',
     "ANSI: rows 1 to 24 with every character and colour, blink included (spaces keep "
     "their background); rows 25 to 50 come back blank",
     KeepAnsi},
    {'W', "Wildcat!: every character and colour, spaces' foregrounds too, without blink",
     KeepWildcat},
    {'R',
     "Renegade: every character and colour (spaces keep their background); a "
     "blinking foreground comes back light grey",
     KeepRenegade},
    {'P',
     "PCBoard: every character and colour, blink included; spaces keep their "
     "background",
     KeepPcBoard},
    {'T', "Text: every character, in light grey on black", KeepText},
};

// Bytes that a format's reader takes as something other than a character.
std::string_view SpecialBytes(char letter) {
  switch (letter) {
    case 'M':
      return std::string_view("\x03\x0a\x0d\x1a", 4);
    case 'A':
      return std::string_view("\x1b\x0a\x0d\x1a", 4);
    case 'W':
      return std::string_view("@\x0d\x1a", 3);
    case 'R':
      return std::string_view("|\x0d\x1a", 3);
    case 'P':
      // The explicit length matters here, as the list contains a zero byte; a view made from the
      // bare literal would end after "@".
      return std::string_view("@\x00\x03\x07\x08\x09\x0a\x0c\x0d\x1a", 10);
    default:
      return std::string_view("\x0a\x0d\x1a", 3);
  }
}

void AppendCell(std::string& out, const ScreenCell& cell, bool anyFore) {
  char text[32];
  if (anyFore)
    std::snprintf(text, sizeof text, "*/%u:0x%02x", cell.back, cell.ch);
  else
    std::snprintf(text, sizeof text, "%u/%u:0x%02x", cell.fore, cell.back, cell.ch);
  out += text;
}

}  // namespace

const FormatKeeps& KeepsOf(char letter) {
  for (const FormatKeeps& keeps : kKeeps)
    if (keeps.letter == letter) return keeps;
  // With NDEBUG defined the assert is gone, and an unknown letter gets the first entry, the VBBS
  // rule.
  assert(false && "a format letter");
  return kKeeps[0];
}

bool MatchesKept(const ScreenBuffer& original, const ScreenBuffer& result,
                 const std::string& letters, std::string& report) {
  int differences = 0;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      Expected expected{CellAt(original, column, row)};
      // No letters at all means that the cell must come back unchanged.
      for (char letter : letters) expected = KeepsOf(letter).keep(expected, row);
      const ScreenCell& got = CellAt(result, column, row);
      bool same = got.ch == expected.cell.ch && got.back == expected.cell.back &&
                  (expected.anyFore || got.fore == expected.cell.fore);
      if (same) continue;
      // Counting goes on after the fifth report line, so the closing line has the full total: 8
      // differences give five lines and "... 8 cells differ".
      if (++differences > 5) continue;
      report += "(" + std::to_string(column) + "," + std::to_string(row) + ") got ";
      AppendCell(report, got, false);
      report += " want ";
      AppendCell(report, expected.cell, expected.anyFore);
      report += "\n";
    }
  if (differences > 5) report += "... " + std::to_string(differences) + " cells differ\n";
  return differences == 0;
}

bool RuleCovers(char letter, const ScreenBuffer& screen) {
  std::string_view special = SpecialBytes(letter);
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (special.find(static_cast<char>(CellAt(screen, column, row).ch)) != special.npos)
        return false;
  return true;
}

}  // namespace format_keeps
