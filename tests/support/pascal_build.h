// Generated Pascal programs built with Free Pascal for the tests that run
// them: the generator's text, the compile, and the unit they are built beside.
#pragma once

#include <cstdint>
#include <string>

#include "screen/screen_buffer.h"
#include "tests/support/temp_dir.h"

// True when fpc can be run.
bool HaveFreePascal();
// The program that -p writes for `screen`; the screen is left as the
// generator saw it (blanks normalised).
std::string PascalProgramFor(ScreenBuffer& screen);
// Compiles dir/name.pas (fpc -Mtp) into dir/name; the compiler's messages on
// failure, "" on success.
std::string CompilePascal(const TempDir& dir, const std::string& name);
// Copies a unit of the source tree into `dir` as vforlib.pas, the name the
// programs ask for.
void CopyVforlibUnit(const TempDir& dir, const std::string& sourcePath);
// The console attribute that CB(fore, back) sets for a cell.
uint8_t AttributeOf(const ScreenCell& cell);
