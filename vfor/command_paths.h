// The three commands of vfor, each from a blank screen to the end of the run.
#pragma once

#include <string>

#include "screen/screen_buffer.h"

[[noreturn]] void RunView(ScreenBuffer& screen, const std::string& inputFile,
                          const std::string& inputFormat);
[[noreturn]] void RunPascalSource(ScreenBuffer& screen, const std::string& inputFile,
                                  const std::string& inputFormat, const std::string& outputFile);
[[noreturn]] void RunConvert(ScreenBuffer& screen, const std::string& inputFile, char inputLetter,
                             const std::string& outputFile, char outputLetter);
