// The ways a program ends. Like DOS, what the program left on the console
// stays visible afterwards: it is shown on the terminal (or written to
// standard output as text) before the process exits.
#pragma once

// Shows the console as the program left it, then exits with `exitCode`.
[[noreturn]] void EndProgram(int exitCode);

// The runtime error halt: shows the console, writes "Runtime error N at X."
// to standard error and exits with N.
[[noreturn]] void HaltWithRuntimeError(int code);
