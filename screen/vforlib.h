// The display library: five small console routines that the help screen is
// drawn with and that generated Pascal programs call (pascal/vforlib.pas is
// the same library for them). They draw on the emulated console.
#pragma once

#include <cstdint>
#include <string_view>

// SClear: colours, clear the window, cursor to its top left.
void SClear(uint8_t fore, uint8_t back);
// CB: text colour and background in one call.
void CB(uint8_t fore, uint8_t back);
// CO: letter t/T sets the text colour, b/B the background, anything else nothing.
void CO(uint8_t colour, char letter);
// SWrite: text at the cursor in the current colours, no line end.
void SWrite(std::string_view text);
// SGotoXY: cursor to a column and line of the current window.
void SGotoXY(uint8_t column, uint8_t line);
