// The main routine of vfor: checks the parameters, picks the view, save or
// convert command and runs it. Every path ends the process.
#pragma once

#include <string>
#include <vector>

// `parameters` excludes the program name.
[[noreturn]] void RunVfor(const std::vector<std::string>& parameters);
