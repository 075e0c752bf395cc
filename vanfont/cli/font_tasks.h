// The command-line tasks that run without the editor: import, export, list,
// help and version. Each returns the exit status.
#pragma once

#include "vanfont/cli/font_command.h"

constexpr int kExitOk = 0;
constexpr int kExitBadFile = 1;
constexpr int kExitBadUsage = 2;

int RunFontTask(const FontCommand& command);

// Writes "vanfont: MESSAGE" to standard error.
void ReportProblem(const std::string& message);
