// vanbanner: text in large letters of a .VFT or .TDF font, on the terminal or
// into a BBS screen file.
#include "banner/banner_program.h"

int main(int argc, char** argv) { return RunBannerProcess(argc, argv); }
