// The title screen and the farewell picture. The pictures are written here as
// UTF-8 so that the source shows them; they reach the console as the code
// page 437 bytes of the same glyphs.
#include "vanfont/ui/title_screens.h"

#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "vanfont/ui/toolkit.h"

namespace {

constexpr std::string_view kPresenter = "VANTREL SOFTWARE  PRESENTS";

// "VANFONT" in block letters two blocks wide with a single-line shadow.
constexpr std::string_view kLogo[] = {
    "██┐   ██┐  █████┐  ███┐   ██┐ ███████┐  ██████┐  ███┐   ██┐ ████████┐",
    "██│   ██│ ██┌──██┐ ████┐  ██│ ██┌────┘ ██┌───██┐ ████┐  ██│ └──██┌──┘",
    "██│   ██│ ███████│ ██┌██┐ ██│ █████┐   ██│   ██│ ██┌██┐ ██│    ██│   ",
    "└██┐ ██┌┘ ██┌──██│ ██│└██┐██│ ██┌──┘   ██│   ██│ ██│└██┐██│    ██│   ",
    " └████┌┘  ██│  ██│ ██│ └████│ ██│      └██████┌┘ ██│ └████│    ██│   ",
    "  └───┘   └─┘  └─┘ └─┘  └───┘ └─┘       └─────┘  └─┘  └───┘    └─┘   ",
};

constexpr std::string_view kRelease = "Version 1.00  -  Freeware release";
constexpr std::string_view kCredit = "Designed and written by the Vantrel Software team, 1995.";
constexpr std::string_view kTerms[] = {
    "VanFont is freeware: copy it and pass it on to anyone you like, as long",
    "as it goes whole and unchanged and nobody is asked to pay for it.",
    "VanFont is a companion of the drawing program of the same family (v3.0)",
    "and helps you create and edit fonts for it and for compatible software.",
};

// A smiling face, rows 3 to 11, 17 columns centred on the face's column.
// Row 6 leaves the eye holes three columns either side of the centre.
// clang-format off
constexpr std::string_view kFace[] = {
    "     ▄▄▄▄▄▄▄     ",
    "   ▄█████████▄   ",
    "  ▄███████████▄  ",
    " ████ █████ ████ ",
    "▐███████████████▌",
    " ███▀███████▀███ ",
    "  ███▄▄▄▄▄▄▄███  ",
    "   ▀█████████▀   ",
    "     ▀▀▀▀▀▀▀     ",
};
// clang-format on
constexpr int kFaceHalfWidth = 8;
constexpr int kLeftFaceCentre = 9;
constexpr int kRightFaceCentre = 71;
constexpr int kEyeOffset = 3;
constexpr int kEyeRow = 6;

// The film strip from column 28, rows 3 to 11: frame, letters of BYE, frame.
struct StripRow {
  std::string_view frameLeft, letters, frameRight;
};
constexpr StripRow kStrip[] = {
    {"┌┐┌┐                  ┌┐┌┐", "", ""}, {"└┼┼┴──────────────────┴┼┼┘", "", ""},
    {"┌┼┼┐  ", "╦═╗  ╦  ╦ ╦══╗  ", "┌┼┼┐"}, {"││└┘  ", "║ ║  ║  ║ ║     ", "└┘││"},
    {"││    ", "╠═╩╗ ╚══╣ ╠═    ", "  ││"}, {"││┌┐  ", "║  ║    ║ ║     ", "┌┐││"},
    {"└┼┼┘  ", "╩══╝ ╚══╝ ╩══╝  ", "└┼┼┘"}, {"┌┼┼┬──────────────────┬┼┼┐", "", ""},
    {"└┘└┘                  └┘└┘", "", ""},
};
constexpr int kStripColumn = 28;
constexpr int kPictureTop = 3;

// "VanFont 1.00", each character in a colour of its own, as WriteColourCoded
// codes: 3 light cyan, 8 cyan, 19 light green, 1 white, 5 light blue,
// 238 light magenta, 251 yellow.
constexpr std::string_view kSignOff =
    "\x03V\x08"
    "a\x13n\x01"
    "F\x05o\xEEn\xFBt \x01"
    "1\x08.\xEE"
    "0\x03"
    "0";

void DrawFace(int centre) {
  for (int i = 0; i < 9; ++i) {
    WriteAt(centre - kFaceHalfWidth, kPictureTop + i, Utf8ToCp437(kFace[i]));
  }
}

}  // namespace

void IntroScreen() {
  SetColours(15, 0);
  Console().ClearWindow();
  DrawBox({1, 2, 80, 24}, {kRaisedGrey});
  DrawBox({3, 4, 78, 22}, {kSunkenBlack});
  SetColours(14, 0);
  WriteAt(5, 5, RepeatChar(23, ' ') + std::string(kPresenter));
  SetColours(10, 0);
  for (int i = 0; i < 6; ++i) WriteAt(5, 7 + i, Utf8ToCp437(kLogo[i]));
  WriteAt(5, 13, kRelease);
  SetColours(11, 0);
  WriteAt(5, 15, kCredit);
  SetColours(15, 0);
  for (int i = 0; i < 4; ++i) WriteAt(5, 17 + i, kTerms[i]);
  SetColours(128, 7);
  WriteAt(29, 23, "press <ENTER> to continue");
  SetCursorShape(kCursorHidden);
  WaitForEnter();
}

void FarewellScreen() {
  SetCursorShape(kCursorHidden);
  SetColours(7, 0);
  Console().ClearWindow();
  Console().GotoXY(1, 3);

  SetColours(14, 0);
  DrawFace(kLeftFaceCentre);
  DrawFace(kRightFaceCentre);
  SetColours(0x8E, 0);
  for (int centre : {kLeftFaceCentre, kRightFaceCentre}) {
    WriteAt(centre - kEyeOffset, kEyeRow, "\xDF");
    WriteAt(centre + kEyeOffset, kEyeRow, "\xDF");
  }

  for (int i = 0; i < 9; ++i) {
    const StripRow& row = kStrip[i];
    SetColours(10, 0);
    WriteAt(kStripColumn, kPictureTop + i, Utf8ToCp437(row.frameLeft));
    SetColours(14, 0);
    Console().Write(Utf8ToCp437(row.letters));
    SetColours(10, 0);
    Console().Write(Utf8ToCp437(row.frameRight));
  }

  Console().GotoXY(35, 12);
  WriteColourCoded(kSignOff);

  SetColours(7, 0);
  SetCursorShape(kCursorNormal);
  Console().GotoXY(1, 15);
}
