// Resets what the platform layer and the font editor keep per process; see
// process_state.h.
#include "tests/support/process_state.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/file_replacement.h"
#include "platform/io_status.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "tests/support/working_directory.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/workspace.h"

ProcessStateReset::ProcessStateReset() : startDirectory_(CurrentDirectory()) {}

void ProcessStateReset::OnTestStart(const testing::TestInfo& /*test*/) {
  Console().Reset();
  TakeIoStatus();
  FileReplacement::SetUnnamedFilesAvailable(true);
  SetKeySource(nullptr);
  SetKeysRanOutHandler(nullptr);
  Font() = FontRecord{};
  TheWorkspace() = Workspace{};
  ResetWorkspace();
  // A test that failed inside a changed directory must not move the next one.
  if (::chdir(startDirectory_.c_str()) != 0) std::abort();
}
