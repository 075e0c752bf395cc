// The -p command: the screen as a Pascal program that redraws it through
// VFORLIB (pascal/vforlib.pas). The body is one stream of SWrite texts, cut
// every 80 characters whatever the row, with CB/CO wherever a colour changes.
// One departure from the old generator: the bytes 10, 13 and 26 cannot stand
// inside a Pascal string literal (line ends, end of source), so they are
// written as character constants ('#13'), counted in the cut like other text.
#include "vfor/pascal_source.h"

#include <string>

#include "platform/io_status.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr size_t kCommentTextWidth = 59;
// A pending text of this many characters or more is written before the next
// cell. Characters count as they stand between the quotes, and the check falls
// between cells, so a doubled quote or a constant is never split: a text ends
// at 80 to 84 characters.
constexpr size_t kCutLength = 80;

// What made the program and on what terms it may be passed on.
constexpr const char* kToolNotice[] = {
    "Written by Vantrel Frame Oracle (VFOR) v1.00, a tool that",
    "turns BBS colour text screens into Pascal programs.",
    "This generated source is yours to use, change and share.",
    "VFOR itself is freeware: copy and share it freely, but",
    "never sell it.",
};
constexpr const char* kCompilerNotice[] = {
    "This source is designed to work with Borland Turbo Pascal",
    "v6.0 or compatible compilers.  The VFORLIB.TPU unit is",
    "required to compile this program.  VFORLIB.TPU contains",
    "operations for program display.",
};
constexpr const char* kRightsNotice[] = {
    "The screen drawing programs belong to their makers.",
    "The Pascal compiler and its names belong to their owners.",
};

std::string CommentLine(const std::string& text) {
  std::string padded = text;
  padded.resize(kCommentTextWidth, ' ');
  return "{ " + padded + "}";
}

void WriteLine(ByteOutput& output, const std::string& line) {
  output.Write(line);
  output.Write(kLineEnd);
}

void WriteHead(ByteOutput& output, const ScreenCell& pen) {
  WriteLine(output, "Program MyScreen;");
  WriteLine(output, "uses VFORLIB;");
  WriteLine(output, "");
  for (const char* text : kToolNotice) WriteLine(output, CommentLine(text));
  WriteLine(output, "");
  for (const char* text : kCompilerNotice) WriteLine(output, CommentLine(text));
  WriteLine(output, "");
  for (const char* text : kRightsNotice) WriteLine(output, CommentLine(text));
  WriteLine(output, "");
  WriteLine(output, "");
  WriteLine(output, "BEGIN  {Begin Program}");
  WriteLine(output, "  SClear(7,0);");
  WriteLine(output, "  CB(" + std::to_string(pen.fore) + "," + std::to_string(pen.back) + ");");
}

// The cell's byte as it stands between the quotes of an SWrite text.
void AppendSourceText(std::string& pending, uint8_t ch) {
  if (ch == '\'') {
    pending += "''";
  } else if (ch == 10 || ch == 13 || ch == 26) {
    pending += "'#" + std::to_string(ch) + "'";
  } else {
    pending += static_cast<char>(ch);
  }
}

void WriteSWrite(ByteOutput& output, std::string& pending) {
  WriteLine(output, "  SWrite('" + pending + "');");
  pending.clear();
}

// The colour call for a change of pen; it shares its line with the next SWrite.
void WriteColourChange(ByteOutput& output, ScreenCell& pen, const ScreenCell& cell) {
  bool foreChanges = cell.fore != pen.fore;
  bool backChanges = cell.back != pen.back;
  if (foreChanges && backChanges) {
    output.Write("  CB(" + std::to_string(cell.fore) + "," + std::to_string(cell.back) + ");");
  } else if (foreChanges) {
    output.Write("  CO(" + std::to_string(cell.fore) + ",'t');");
  } else if (backChanges) {
    output.Write("  CO(" + std::to_string(cell.back) + ",'b');");
  }
  pen.fore = cell.fore;
  pen.back = cell.back;
}

}  // namespace

void EncodePascalSource(ScreenBuffer& screen, ByteOutput& output) {
  NormaliseBlanks(screen);
  ScreenCell pen = CellAt(screen, 1, 1);
  int lastRow = LastUsedRow(screen, kScreenRows);
  WriteHead(output, pen);
  std::string pending;
  for (int row = 1; row <= lastRow; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      if (cell.fore != pen.fore || cell.back != pen.back || pending.size() >= kCutLength) {
        WriteSWrite(output, pending);
        WriteColourChange(output, pen, cell);
      }
      AppendSourceText(pending, cell.ch);
    }
  }
  if (!pending.empty()) WriteSWrite(output, pending);
  WriteLine(output, "  CB(7,0); WriteLn('');");
  WriteLine(output, "END.   {End Program}");
}

void GeneratePascalSource(const std::string& fileName, ScreenBuffer& screen) {
  ByteOutput output;
  output.Create(fileName);
  // A file that cannot be created gets nothing, and its failure stays pending.
  if (PeekIoStatus() != 0) return;
  EncodePascalSource(screen, output);
  output.Close();
}
