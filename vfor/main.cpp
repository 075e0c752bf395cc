// vfor: view, save as Pascal source, or convert one BBS colour text screen.
#include <string>
#include <vector>

#include "vfor/command_line.h"

int main(int argc, char** argv) { RunVfor(std::vector<std::string>(argv + 1, argv + argc)); }
