// The shared output-file protocol around a writer's bytes.
#include "formats/output_file.h"

#include "platform/dos_files.h"
#include "platform/io_status.h"

void WriteScreenFile(const std::string& fileName, ScreenBuffer& screen,
                     void (*encode)(ScreenBuffer& screen, ByteOutput& output)) {
  uint16_t attributes = GetFileAttributes(fileName).value_or(0);
  SetFileAttributes(fileName, attributes & ~kReadOnlyAttribute);
  // Empties the status so that the test after Create sees only what came since; an older failure
  // left pending would skip the write.
  TakeIoStatus();
  ByteOutput output;
  output.Create(fileName);
  if (PeekIoStatus() != 0) return;
  encode(screen, output);
  output.Close();
  // Reached even after a failed write, since only Create is checked.
  SetFileAttributes(fileName, attributes);
}
