// vanfont's argument parser: each way of calling it, as a table of argument
// lists and the command they make, then the misuses that are exit status 2.
#include "vanfont/cli/font_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Describe(const FontCommand& command) {
  // The action's numeric value is the index, so these names must stay in the order of the enum and
  // grow with it.
  const char* actions[] = {"edit", "open", "import", "export", "list", "help", "version"};
  std::string text = actions[static_cast<int>(command.action)];
  for (const std::string& file : command.files) text += " " + file;
  // Font number and outline style are printed for every action, so each row also checks their
  // defaults, 1 and 0.
  return text + " font=" + std::to_string(command.fontNumber) +
         " outline=" + std::to_string(command.outlineStyle);
}

TEST(FontCommandLine, Commands) {
  struct Row {
    std::vector<std::string> arguments;
    const char* expected;
  };
  // Options may stand before, between or after the files, with the value as the next word or after
  // "=". After "--" a word with a dash is a file. Help and version win over mistakes: "--import x
  // --version" lacks its second file and "--bogus" is unknown, yet neither gives an error, and the
  // file x is dropped.
  const Row rows[] = {
      {{}, "edit font=1 outline=0"},
      {{"BLOCK.VFT"}, "open BLOCK.VFT font=1 outline=0"},
      {{"ICE.TDF", "--font", "3", "--outline=17"}, "open ICE.TDF font=3 outline=17"},
      {{"--font=2", "ICE.TDF"}, "open ICE.TDF font=2 outline=0"},
      {{"--import", "ICE.TDF", "--font", "34", "ICE.VFT"},
       "import ICE.TDF ICE.VFT font=34 outline=0"},
      {{"--export", "A.VFT", "A.TDF"}, "export A.VFT A.TDF font=1 outline=0"},
      {{"--list", "A.TDF", "B.VFT", "C.TDF"}, "list A.TDF B.VFT C.TDF font=1 outline=0"},
      {{"--list", "--", "-odd.TDF"}, "list -odd.TDF font=1 outline=0"},
      {{"--help"}, "help font=1 outline=0"},
      {{"--import", "x", "--version"}, "version font=1 outline=0"},
      {{"--bogus", "-h"}, "help font=1 outline=0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    FontCommand command = ParseFontCommand(row.arguments);
    EXPECT_EQ(command.error, "");
    EXPECT_EQ(Describe(command), row.expected);
  }
}

TEST(FontCommandLine, Misuse) {
  struct Row {
    std::vector<std::string> arguments;
    const char* error;
  };
  // Numbers are tried just outside their range, 0 for a font and 19 for a style, and "2x" shows
  // that a number with a tail is refused. A valid "--font 2" still fails when no font is named,
  // and "--list=A" is reported whole because --list takes no value.
  const Row rows[] = {
      {{"A.VFT", "B.VFT"}, "one font file at a time"},
      {{"--import", "A.TDF"}, "two files needed: IN and OUT"},
      {{"--export", "A", "B", "C"}, "two files needed: IN and OUT"},
      {{"--list"}, "--list needs at least one file"},
      {{"--import", "--export", "A", "B"}, "--import, --export and --list exclude each other"},
      {{"A.TDF", "--font"}, "option --font needs a value"},
      {{"A.TDF", "--font", "0"}, "--font needs a font number from 1 to 34"},
      {{"A.TDF", "--font", "2x"}, "--font needs a font number from 1 to 34"},
      {{"A.TDF", "--outline", "19"}, "--outline needs a style from 0 to 18"},
      {{"--export", "A", "B", "--font", "2"},
       "--font and --outline go with a font to open or --import"},
      {{"--list", "A", "--outline", "2"},
       "--font and --outline go with a font to open or --import"},
      {{"--font", "2"}, "--font and --outline go with a font to open or --import"},
      {{"-x", "A.VFT"}, "unknown option -x"},
      {{"--list=A"}, "unknown option --list=A"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    // Only the message is compared; what the other fields hold after an error is left open.
    EXPECT_EQ(ParseFontCommand(row.arguments).error, row.error);
  }
}

}  // namespace
