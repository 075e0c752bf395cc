// The table of screen file formats: the letter a user names a format by, and
// its reader and writer. Each reader and writer comes in two layers: the file
// layer the program calls, and the byte walk underneath it that fuzzers,
// benchmarks and tests drive from memory.
#pragma once

#include <string>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

struct ScreenFormat {
  char letter;       // upper case
  const char* name;  // as the help screen names it
  // Opens, reads and closes the file into the screen (after ResetScreenBuffer).
  void (*readFile)(const std::string& fileName, ScreenBuffer& screen);
  // Writes the screen as a file of this format; failures go to the I/O status.
  void (*writeFile)(const std::string& fileName, ScreenBuffer& screen);
  // The reader's walk over bytes, without opening or closing anything.
  void (*decode)(ByteInput& input, ScreenBuffer& screen);
  // The writer's bytes for the screen, without the file around them.
  void (*encode)(ScreenBuffer& screen, ByteOutput& output);
};

// The format of a letter in either case, or nullptr for a letter that names none.
const ScreenFormat* FindScreenFormat(char letter);
