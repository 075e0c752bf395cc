// Placeholder until the save dialog is built.
#include "vanfont/ui/save_dialog.h"

#include "vanfont/ui/pending_command.h"

void SaveDialog() { ShowNotBuiltYet("Save Font File:         "); }
