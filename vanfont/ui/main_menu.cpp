// Placeholder until the main menu is built.
#include "vanfont/ui/main_menu.h"

#include "platform/program_exit.h"

void RunVanFont() { EndProgram(0); }
