// The help screen and the status exit: every refusal and every outcome of a
// save or conversion is one "STATUS: " line under the help screen, exit code 0.
#pragma once

#include <string_view>

// Draws the boxed help screen from the top left of a cleared console.
void ShowHelpScreen();
// The help screen with the status line under it, on the console.
void DrawStatusScreen(std::string_view message);
// DrawStatusScreen, then the program ends with exit code 0.
[[noreturn]] void ReportStatus(std::string_view message);
// Puts the bytes on the console as glyphs, one column each, at the cursor:
// file names are shown this way, so no byte of a name acts as a command.
void PutGlyphs(std::string_view glyphs);
// The message that a conversion reports for a nonzero I/O failure code.
const char* MessageForIoCode(int code);
