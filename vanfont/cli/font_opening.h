// `vanfont FONT`: the editor started with a .VFT or .TDF font loaded.
#pragma once

#include "vanfont/cli/font_command.h"

// Checks the font first, so that a bad file is a message and exit status 1
// before the screen is taken; a good one runs the editor, which never returns.
int OpenFontInEditor(const FontCommand& command);
