// The view, save and convert paths. Two things differ from the old program on
// purpose: the reader opens the file that the PATH search found (the old one
// opened the name as typed and so read a missing file), and a reader that
// leaves a failure in the I/O status ends a save or conversion with
// "Disk Read Error!" before anything is written, instead of saving a blank screen.
#include "vfor/command_paths.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "formats/screen_formats.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/io_status.h"
#include "platform/program_exit.h"
#include "platform/text_console.h"
#include "vfor/pascal_source.h"
#include "vfor/status_report.h"
#include "vfor/viewer.h"

namespace {

constexpr uint64_t kMinimumFreeKilobytes = 17;
constexpr const char* kInputNotFound = "Input File Could Not Be Found!";

// The file to read: the name as typed, or where PATH has it.
std::string FindInputFile(const std::string& inputFile) {
  std::optional<std::string> found = SearchPath(inputFile, std::getenv("PATH"));
  if (!found) ReportStatus(kInputNotFound);
  return *found;
}

void TestFreeSpace() {
  if (FreeDiskSpace() / 1024 < kMinimumFreeKilobytes)
    ReportStatus("Not Enough DiskSpace To Save File.");
}

// A FIFO or device put where the search found a file is refused at the open
// with code 2, and reported as the search reports a missing file; any other
// failure stays recorded for the caller.
void ReadScreenFile(const std::string& foundFile, const ScreenFormat& format,
                    ScreenBuffer& screen) {
  format.readFile(foundFile, screen);
  if (PeekIoStatus() == kFileNotFound) ReportStatus(kInputNotFound);
}

// The name as glyphs: a byte of it never acts on the console.
void WriteProgressLine(std::string_view text, const std::string& fileName) {
  Console().Write(text);
  Console().PutGlyphs(Utf8ToCp437(fileName));
  Console().WriteLine("...");
}

void EndOnReadFailure() {
  if (TakeIoStatus() != 0) ReportStatus(MessageForIoCode(kDiskReadError));
}

}  // namespace

void RunView(ScreenBuffer& screen, const std::string& inputFile, const std::string& inputFormat) {
  ResetScreenBuffer(screen);
  const ScreenFormat* format = FindScreenFormat(inputFormat.empty() ? '\0' : inputFormat[0]);
  if (!format) ReportStatus("File Format Type Incorrectly Specified!");
  std::string found = FindInputFile(inputFile);
  ReadScreenFile(found, *format, screen);
  ViewScreen(inputFile, screen);
  EndProgram(0);
}

void RunPascalSource(ScreenBuffer& screen, const std::string& inputFile,
                     const std::string& inputFormat, const std::string& outputFile) {
  ResetScreenBuffer(screen);
  const ScreenFormat* format = FindScreenFormat(inputFormat.empty() ? '\0' : inputFormat[0]);
  if (!format) ReportStatus("File Format Type Incorrectly Specified!");
  std::string found = FindInputFile(inputFile);
  ReadScreenFile(found, *format, screen);
  EndOnReadFailure();
  TestFreeSpace();
  GeneratePascalSource(outputFile, screen);
  if (TakeIoStatus() == 0) ReportStatus(inputFile + " Converted To " + outputFile);
  ReportStatus("Error Encountered While Trying To Save!");
}

void RunConvert(ScreenBuffer& screen, const std::string& inputFile, char inputLetter,
                const std::string& outputFile, char outputLetter) {
  ResetScreenBuffer(screen);
  const ScreenFormat* input = FindScreenFormat(inputLetter);
  const ScreenFormat* output = FindScreenFormat(outputLetter);
  if (!input || !output) ReportStatus("Input/Output Format(s) Not Supported!");
  WriteProgressLine("Searching for ", inputFile);
  std::string found = FindInputFile(inputFile);
  WriteProgressLine("loading ", inputFile);
  TestFreeSpace();
  ReadScreenFile(found, *input, screen);
  EndOnReadFailure();
  output->writeFile(outputFile, screen);
  int code = TakeIoStatus();
  if (code == 0) ReportStatus(inputFile + " converted to " + outputFile);
  ReportStatus(MessageForIoCode(code));
}
