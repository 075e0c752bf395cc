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
// The message that a conversion reports for a nonzero I/O failure code.
const char* MessageForIoCode(int code);
