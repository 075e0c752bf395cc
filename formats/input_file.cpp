// Opening and closing around a reader's byte walk.
#include "formats/input_file.h"

#include "platform/io_status.h"

void ReadScreenFileWith(const std::string& fileName, ScreenBuffer& screen,
                        void (*decode)(ByteInput& input, ScreenBuffer& screen)) {
  ByteInput input;
  input.Open(fileName);
  if (PeekIoStatus() != 0) return;
  decode(input, screen);
  input.Close();
}
