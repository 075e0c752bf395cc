// The output-file protocol that most writers share: a replaced read-only file
// is made writable for the write and read-only again afterwards; a new file
// ends with no attribute set. A pending I/O failure is discarded before the
// create; when the create fails the writer returns at once, attributes as they are.
#pragma once

#include <string>

#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

void WriteScreenFile(const std::string& fileName, ScreenBuffer& screen,
                     void (*encode)(ScreenBuffer& screen, ByteOutput& output));
