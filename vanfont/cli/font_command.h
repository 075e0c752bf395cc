// The command line of vanfont: what to do and with which files. Without
// arguments the program is the editor as it always was.
#pragma once

#include <span>
#include <string>
#include <vector>

enum class FontAction { kEdit, kOpen, kImport, kExport, kList, kHelp, kVersion };

struct FontCommand {
  FontAction action = FontAction::kEdit;
  std::vector<std::string> files;  // kOpen: FONT; kImport/kExport: IN, OUT; kList: all
  int fontNumber = 1;              // --font, counted from 1
  int outlineStyle = 0;            // --outline, 0..18
  std::string error;               // bad usage when not empty
};

// `arguments` without the program name.
FontCommand ParseFontCommand(std::span<const std::string> arguments);

std::string FontHelpText();
std::string FontVersionText();
