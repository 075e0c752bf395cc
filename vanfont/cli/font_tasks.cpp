// Import, export and listing from the command line. Losses of an import and
// damage the reader survived are told on standard error but do not fail the
// run: the output holds all that could be kept.
#include "vanfont/cli/font_tasks.h"

#include <cstdio>
#include <string>
#include <vector>

#include "vanfont/cli/font_files.h"
#include "vanfont/cli/font_listing.h"
#include "vanfont/font/tdf_export.h"

namespace {

void ReportAll(const std::string& prefix, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ReportProblem(prefix + line);
}

// A view of the record's own memory, not a copy, so it must not outlive `font`. The record is
// packed and stored byte for byte, so these 8048 bytes are the whole .VFT file.
std::span<const uint8_t> RecordBytes(const FontRecord& font) {
  return {reinterpret_cast<const uint8_t*>(&font), sizeof font};
}

int Import(const FontCommand& command) {
  const std::string& in = command.files[0];
  FontRecord font;
  std::vector<std::string> report;
  std::string error;
  // The save runs only after a successful import, so a TDF file that cannot be imported leaves the
  // output path untouched. Both calls put their message in `error`.
  if (!ImportTdfFile(in, command.fontNumber, command.outlineStyle, font, report, error) ||
      !SaveFileBytes(command.files[1], RecordBytes(font), error)) {
    ReportProblem(error);
    return kExitBadFile;
  }
  // Losses are told only once the output is saved; a failed save reports its error alone.
  ReportAll(in + ": ", report);
  return kExitOk;
}

int Export(const FontCommand& command) {
  FontRecord font;
  std::string error;
  // Tested before the read, so a TDF input gets this message instead of whatever ReadVftFile would
  // say about it.
  if (IsTdfFile(command.files[0])) {
    ReportProblem(command.files[0] + ": already a TDF file; --export reads a .VFT font");
    return kExitBadFile;
  }
  if (!ReadVftFile(command.files[0], font, error)) {
    ReportProblem(error);
    return kExitBadFile;
  }
  std::vector<std::string> report;
  // The export is an argument, so it has filled `report` before the save begins.
  if (!SaveFileBytes(command.files[1], ExportTdfFont(font, report), error)) {
    ReportProblem(error);
    return kExitBadFile;
  }
  ReportAll(command.files[1] + ": ", report);
  return kExitOk;
}

// Lists one file; false when it could not be read.
bool ListFile(const std::string& path) {
  // The text is gathered first and printed at the end, so a file that fails to read leaves nothing
  // on standard output, not even its path.
  std::string listing = path + "\n";
  if (IsTdfFile(path)) {
    TdfReadResult result = ReadTdfFile(path);
    if (!result.error.empty()) {
      ReportProblem(path + ": " + result.error);
      return false;
    }
    // Fonts are numbered from 1: index 0 is listed as font 1.
    for (size_t i = 0; i < result.bundle.fonts.size(); ++i)
      listing += TdfListLine(static_cast<int>(i) + 1, result.bundle.fonts[i]);
    ReportAll(path + ": ", result.bundle.warnings);
  } else {
    FontRecord font;
    std::string error;
    if (!ReadVftFile(path, font, error)) {
      ReportProblem(error);
      return false;
    }
    listing += VftListLine(font);
  }
  std::fputs(listing.c_str(), stdout);
  return true;
}

// A bad file does not stop the run. The files after it are still listed, and a later success does
// not reset the status, so one failure among many gives exit status 1.
int List(const FontCommand& command) {
  int status = kExitOk;
  for (const std::string& path : command.files) {
    if (!ListFile(path)) status = kExitBadFile;
  }
  return status;
}

}  // namespace

void ReportProblem(const std::string& message) {
  std::fprintf(stderr, "vanfont: %s\n", message.c_str());
}

int RunFontTask(const FontCommand& command) {
  // Checked before the action is looked at, so a command line with an error runs no task.
  if (!command.error.empty()) {
    ReportProblem(command.error);
    std::fputs("Try 'vanfont --help' for more information.\n", stderr);
    return kExitBadUsage;
  }
  switch (command.action) {
    case FontAction::kHelp:
      std::fputs(FontHelpText().c_str(), stdout);
      return kExitOk;
    case FontAction::kVersion:
      std::fputs(FontVersionText().c_str(), stdout);
      return kExitOk;
    case FontAction::kImport:
      return Import(command);
    case FontAction::kExport:
      return Export(command);
    case FontAction::kList:
      return List(command);
    case FontAction::kEdit:
    case FontAction::kOpen:
      break;
  }
  return kExitBadUsage;  // the editor's actions are not tasks
}
