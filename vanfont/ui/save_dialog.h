// The "SAVE FONT INFO" dialog: font name, file name, description, then an
// optional save.
#pragma once

void SaveDialog();
