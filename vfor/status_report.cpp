// The help screen, drawn with the display library line by line: left part in
// dark grey on light grey, the text in its colour, the right edge in white.
// The status message names files, so it goes on the console as glyphs (no
// byte of a name acts as a command) and is cut where it would scroll.
#include "vfor/status_report.h"

#include <string>

#include "platform/cp437.h"
#include "platform/program_exit.h"
#include "platform/text_console.h"
#include "screen/vforlib.h"

namespace {

// Code page 437 box characters.
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3', kTeeRight = '\xC3', kTeeLeft = '\xB4';

struct HelpLine {
  int indent;        // blanks after the left edge
  uint8_t colour;    // of the text, on light grey
  const char* text;  // nullptr for a rule line
};

constexpr HelpLine kHelpText[] = {
    {11, 0, "Vantrel Frame Oracle v1.00  (C) 1995 Vantrel Software"},
    {17, 1, "Freeware: copy and share it freely, never sell it."},
    {0, 0, nullptr},
    {1, 9, "Operating Instructions:"},
    {3, 11, "Command Switches:"},
    {5, 0, "-v  View (MNU,ANS,WC3,RGD,PCB,TXT) file"},
    {5, 0, "-p  Save (MNU,ANS,WC3,RGD,PCB,TXT) file as pascal source code."},
    {9, 0, "Source codes uses VFORLIB.TPU (Turbo Pascal 6.0)!"},
    {5, 0, "-c  Convert file to another format type.  (max 50 lines)"},
    {77, 0, ""},
    {3, 11, "Format Types:"},
    {5, 0, "M = VBBS, A = ANSI, W = Wildcat!, R = Renegade, P = PcBoard, T = Text"},
    {77, 0, ""},
    {3, 11, "Command Line Usage:"},
    {5, 0, "VFOR -v <input file> <input format>"},
    {5, 0, "VFOR -p <input file> <input format> <output file (.PAS)>"},
    {5, 0, "VFOR -c <input file> <input format> <output file> <output format>"},
};

constexpr int kInnerWidth = 77;

// The status text starts under the help screen and may wrap, but its line end
// must stay on the console: one character more and the help screen scrolls up.
constexpr int kStatusLine = 20;
constexpr std::string_view kStatusLabel = "STATUS: ";
constexpr size_t kStatusRoom =
    (kConsoleLines - kStatusLine) * kConsoleColumns - 1 - kStatusLabel.size();

void WriteRightEdgeAndSpace(char edge) {
  CO(15, 't');
  SWrite(std::string(1, edge));
  CB(7, 0);
  SWrite(" ");
}

void WriteRule(char left, char right) {
  CB(8, 7);
  SWrite(std::string(1, left));
  CO(15, 't');
  SWrite(std::string(kInnerWidth, kHorizontal) + right);
  CB(7, 0);
  SWrite(" ");
}

void WriteTextLine(const HelpLine& line) {
  CB(8, 7);
  SWrite(kVertical + std::string(line.indent, ' '));
  std::string text = line.text;
  text.resize(kInnerWidth - line.indent, ' ');
  if (line.indent < kInnerWidth) {
    CO(line.colour, 't');
    SWrite(text);
  }
  WriteRightEdgeAndSpace(kVertical);
}

}  // namespace

void ShowHelpScreen() {
  SClear(7, 0);
  WriteRule(kTopLeft, kTopRight);
  for (const HelpLine& line : kHelpText) {
    if (line.text)
      WriteTextLine(line);
    else
      WriteRule(kTeeRight, kTeeLeft);
  }
  CB(8, 7);
  SWrite(kBottomLeft + std::string(kInnerWidth, kHorizontal) + kBottomRight);
  CB(7, 0);
}

void DrawStatusScreen(std::string_view message) {
  ShowHelpScreen();
  CO(12, 't');
  SWrite("\r\n");
  SWrite(kStatusLabel);
  Console().PutGlyphs(KeepStart(Utf8ToCp437(message), kStatusRoom));
  SWrite("\r\n");
  CO(7, 't');
}

void ReportStatus(std::string_view message) {
  DrawStatusScreen(message);
  EndProgram(0);
}

// One line per message reads as the table it is.
// clang-format off
const char* MessageForIoCode(int code) {
  switch (code) {
    case 3: return "Output Path Not Found!";
    case 5: return "Access Denied To Save File!";
    case 6: return "Invalid File Handle Specified!";
    case 8: return "Not Enough Memory Available!";
    case 10: return "Invalid Environment!";
    case 15: return "Invalid Drive Number!";
    case 100: return "Disk Read Error!";
    case 101: return "Disk Write Error!";
    case 150: return "Ouput Disk Is Write-Protected!";
    case 151: return "Bad Drive Request Structure Length!";
    case 152: return "Output Drive Not Ready!";
    case 154: return "CRC Error In Data!";
    case 156: return "Disk Seek Error!";
    case 157: return "Unknown Media Type Specified!";
    case 160: return "Device Write Fault!";
    case 161: return "Device Read Fault!";
    case 162: return "Hardware Failure!";
    default: return "Disk Error Encountered! Is Disk Space Available?";
  }
}
// clang-format on
