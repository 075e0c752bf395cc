// Parameter checks in their fixed order; each refusal is a status line.
// File names are used whole: the old 79-character cut would make the program
// open a different file than the one named.
#include "vfor/command_line.h"

#include <cctype>

#include "vfor/command_paths.h"
#include "vfor/status_report.h"

namespace {

ScreenBuffer theScreen;

int ParameterCountFor(char command) {
  switch (command) {
    case 'V':
      return 3;
    case 'P':
      return 4;
    default:
      return 5;
  }
}

char FirstLetter(const std::string& parameter) { return parameter.empty() ? '\0' : parameter[0]; }

}  // namespace

void RunVfor(const std::vector<std::string>& parameters) {
  int count = static_cast<int>(parameters.size());
  if (count < 2) ReportStatus("Not Enough Parameters Specified!");
  const std::string& commandSwitch = parameters[0];
  if (commandSwitch.size() != 2) ReportStatus("Unknown Command Switch Specified!");
  char command = static_cast<char>(std::toupper(static_cast<unsigned char>(commandSwitch[1])));
  if (command != 'C' && command != 'P' && command != 'V')
    ReportStatus("Unknown Command Switch Specified!");
  int needed = ParameterCountFor(command);
  if (count > needed) ReportStatus("Too Many Parameters Specified!");
  if (count < needed) ReportStatus("Incorrect Number of Parameters Specified!");

  switch (command) {
    case 'V':
      RunView(theScreen, parameters[1], parameters[2]);
    case 'P':
      RunPascalSource(theScreen, parameters[1], parameters[2], parameters[3]);
    default:
      RunConvert(theScreen, parameters[1], FirstLetter(parameters[2]), parameters[3],
                 FirstLetter(parameters[4]));
  }
}
