// The request shown in place of the console while the terminal is smaller than
// 80x25, wrapped at spaces to the terminal's width so that the size it asks
// for stays in view down to 20 columns. Pure, so that it is tested as text.
#pragma once

#include <string>
#include <vector>

// The request for a terminal of `columns` x `lines`, as lines of at most
// `columns` characters (a word longer than that is cut); at most `lines` lines.
std::vector<std::string> EnlargeRequestLines(int columns, int lines);
