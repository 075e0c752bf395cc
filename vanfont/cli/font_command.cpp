// Parsing vanfont's arguments. Options may come before or after the files;
// "--" ends the options; --help and --version win over everything else.
#include "vanfont/cli/font_command.h"

#include <charconv>

#include "vanfont/font/tdf_outline.h"
#include "vantrel_version.h"

namespace {

// The highest number --font takes, checked before a file is opened; ImportTdfFile compares the
// number with the fonts the file really holds.
constexpr int kMaxFontNumber = 34;

// Reads a whole decimal number within [low, high].
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  auto [stop, failure] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no plus sign, and stop == end refuses trailing text such
  // as "3x". Empty text and overflow come back as a failure. A number outside the range is already
  // stored in value by then, so value counts only when this returns true.
  return failure == std::errc() && stop == end && value >= low && value <= high;
}

// State of one pass over the arguments. `at` is the next unread argument, shared by the loop in
// ParseFontCommand and by Value, so an option's value is not read again as a file.
struct Parser {
  std::span<const std::string> arguments;
  size_t at = 0;
  FontCommand command;
  bool fontGiven = false;
  bool outlineGiven = false;
  int modes = 0;  // --import, --export and --list given

  void Fail(const std::string& message) {
    // The first message stays: for a last "--font" without a value, "needs a value" is kept and
    // the range message that follows is dropped.
    if (command.error.empty()) command.error = message;
  }

  // The value of an option: "--font=3" or "--font 3".
  std::string Value(const std::string& option, size_t equals) {
    if (equals != std::string::npos) return option.substr(equals + 1);
    if (at >= arguments.size()) {
      Fail("option " + option + " needs a value");
      return "";
    }
    // The next argument is the value whatever it looks like, even one that starts with a dash.
    return arguments[at++];
  }

  void Option(const std::string& argument) {
    size_t equals = argument.find('=');
    std::string name = argument.substr(0, equals);
    if (name == "--font") {
      fontGiven = true;
      if (!ParseNumber(Value(argument, equals), 1, kMaxFontNumber, command.fontNumber))
        Fail("--font needs a font number from 1 to " + std::to_string(kMaxFontNumber));
    } else if (name == "--outline") {
      outlineGiven = true;
      if (!ParseNumber(Value(argument, equals), 0, kTdfOutlineStyles - 1, command.outlineStyle))
        Fail("--outline needs a style from 0 to " + std::to_string(kTdfOutlineStyles - 1));
    } else if (equals == std::string::npos && Mode(name)) {
      ++modes;
    } else {
      Fail("unknown option " + argument);
    }
  }

  bool Mode(const std::string& name) {
    if (name == "--import")
      command.action = FontAction::kImport;
    else if (name == "--export")
      command.action = FontAction::kExport;
    else if (name == "--list")
      command.action = FontAction::kList;
    else
      return false;
    return true;
  }

  // Runs after the last argument, since files and options may come in any order.
  void CheckFiles() {
    size_t files = command.files.size();
    switch (command.action) {
      case FontAction::kImport:
      case FontAction::kExport:
        if (files != 2) Fail("two files needed: IN and OUT");
        break;
      case FontAction::kList:
        if (files == 0) Fail("--list needs at least one file");
        break;
      // No mode was given, so the number of files decides: none edits, one opens.
      default:
        if (files > 1) Fail("one font file at a time");
        command.action = files == 1 ? FontAction::kOpen : FontAction::kEdit;
        break;
    }
    if (modes > 1) Fail("--import, --export and --list exclude each other");
    // Needs the action settled by the switch above, where one file turns kEdit into kOpen.
    bool readsTdf = command.action == FontAction::kOpen || command.action == FontAction::kImport;
    if ((fontGiven || outlineGiven) && !readsTdf)
      Fail("--font and --outline go with a font to open or --import");
  }
};

FontCommand CommandOf(FontAction action) {
  FontCommand command;
  command.action = action;
  return command;
}

}  // namespace

FontCommand ParseFontCommand(std::span<const std::string> arguments) {
  // A pass of its own, so that "--bogus --help" still gives help; after "--" such a word is a file
  // name.
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return CommandOf(FontAction::kHelp);
    if (argument == "--version") return CommandOf(FontAction::kVersion);
  }
  Parser parser;
  parser.arguments = arguments;
  bool optionsEnded = false;
  while (parser.at < arguments.size()) {
    const std::string& argument = arguments[parser.at++];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      parser.Option(argument);
    } else {
      parser.command.files.push_back(argument);
    }
  }
  parser.CheckFiles();
  // Bad usage is returned too, so error has to be looked at before the other fields.
  return parser.command;
}

// The style range 0-18 is typed out here, while the message in Option is built from
// kTdfOutlineStyles; a change there needs this text edited as well.
std::string FontHelpText() {
  return "Usage: vanfont [FONT [--font N] [--outline S]]\n"
         "       vanfont --import IN.TDF [--font N] [--outline S] OUT.VFT\n"
         "       vanfont --export IN.VFT OUT.TDF\n"
         "       vanfont --list FILE...\n"
         "Edit block-letter fonts; without arguments, start the editor with a blank font.\n"
         "\n"
         "  FONT           open the editor with a .VFT or .TDF font loaded; a .TDF is\n"
         "                 never overwritten: saving writes NAME.VFT in this folder\n"
         "  --import       convert one font of a .TDF file into a .VFT file\n"
         "  --export       write a .VFT font as a one-font .TDF block font\n"
         "  --list         show every font of each file: number, name, kind, spacing,\n"
         "                 height, and which of A-Z and 0-9 it has ('.' for none)\n"
         "  --font N       the font of a .TDF bundle, counted from 1 (default 1)\n"
         "  --outline S    the outline style (0-18) for outline fonts (default 0)\n"
         "  --help         show this help\n"
         "  --version      show the version\n"
         "\n"
         "Exit status: 0 success, 1 a file could not be read or written, 2 bad usage.\n";
}

std::string FontVersionText() { return std::string("vanfont ") + kProjectVersion + "\n"; }
