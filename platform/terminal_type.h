// Whether the terminal type in TERM is one the terminfo database describes.
// Asked apart from starting curses: newterm on an unknown type fails but keeps
// an allocation of the curses library, which leak checkers report.
#pragma once

bool TerminalTypeKnown();
