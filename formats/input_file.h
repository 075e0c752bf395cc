// The file side of most readers: open the input, walk its bytes, close it.
// A file that cannot be opened leaves the screen as it is and its failure
// code pending in the I/O status; so does a read failure part way through.
#pragma once

#include <string>

#include "platform/byte_input.h"
#include "screen/screen_buffer.h"

void ReadScreenFileWith(const std::string& fileName, ScreenBuffer& screen,
                        void (*decode)(ByteInput& input, ScreenBuffer& screen));
