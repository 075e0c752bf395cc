// Loading a font file into the workspace, and the file a save goes back to:
// the loaded font's own file while the save dialog's file name field still
// holds the name the load put there, else NAME.VFT in the start folder.
#pragma once

#include <string>

// Reads the font at `path` and makes it the workspace's file: the file name
// field's name and the full path in `loadedPath`. A failed read halts.
void LoadFontFile(const std::string& path);

// The file a save with `fileName` (the field, up to 8 characters, without
// trailing blanks, not empty) writes.
std::string SaveTargetFor(const std::string& fileName);
