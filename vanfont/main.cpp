// vanfont: a full-screen editor for block-letter fonts (.VFT files).
#include "vanfont/ui/main_menu.h"

int main() { RunVanFont(); }
