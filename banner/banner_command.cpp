// Parsing vanbanner's command line. Numbers are whole decimal numbers in
// their range, so "-w 8O" is refused instead of read as 8.
#include "banner/banner_command.h"

#include <charconv>

#include "formats/screen_formats.h"
#include "vanfont/font/tdf_outline.h"

namespace {

// Walks the arguments once, left to right, and gathers the settings and text of one run, or the
// message of the first mistake. An option that takes a value goes through Value, which fetches it,
// and then, where the value has a fixed form, through a check that stores it only when it is good.
// The cursor next_ is shared by the main loop and Value, so a fetched value is not met again as an
// argument. A Parser serves one command line, since its cursor and result are never reset.
constexpr int kMaxWidth = 1000;
constexpr int kMaxFontNumber = 1000;

// from_chars accepts no leading blank or plus sign and reports overflow as an error. The stop
// pointer must also reach the end of the text: "12x" stops at the x and gives nothing, as does
// empty text.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
    return std::nullopt;
  return value;
}

// FORE is 0..15, BACK 0..7 (black when left out), as PC attributes count them.
std::optional<uint8_t> ParseColour(const std::string& text) {
  size_t slash = text.find('/');
  std::optional<int> fore = NumberIn(text.substr(0, slash), 0, 15);
  // "14/1" gives 1 << 4 | 14, which is 30. Only a missing slash means black: "7/" is refused for
  // its empty second part, and "4/1/2" because "1/2" is no number.
  std::optional<int> back = slash == std::string::npos ? 0 : NumberIn(text.substr(slash + 1), 0, 7);
  if (!fore || !back) return std::nullopt;
  return static_cast<uint8_t>(*back << 4 | *fore);
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  BannerParse Run() {
    bool textOnly = false;
    while (result_.error.empty() && next_ < arguments_.size()) {
      const std::string& argument = arguments_[next_++];
      // A lone "-" and an empty argument are shorter than two characters and count as text. Text
      // such as "-5" has to follow "--", or it is refused as an unknown option.
      if (textOnly || argument.size() < 2 || argument[0] != '-') {
        result_.command.text.push_back(argument);
      } else if (argument == "--") {
        textOnly = true;
      } else {
        OptionWithOwnValue(argument);
      }
    }
    // Checked after the loop because -o may come later than --format. An empty name given to -o
    // counts as no output file.
    if (result_.error.empty() && result_.command.format && result_.command.outputFile.empty())
      result_.error = "--format needs -o OUT";
    return result_;
  }

 private:
  // "--font=3" as "--font 3", as vanfont takes it; short options take no "=".
  void OptionWithOwnValue(const std::string& argument) {
    size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) {
      Option(argument);
      return;
    }
    ownValue_ = argument.substr(equals + 1);
    // A switch with a value, such as "--help=x", comes here too and is refused, because Value
    // knows only the options that take one.
    OptionWithValue(argument.substr(0, equals));
    if (ownValue_ && result_.error.empty()) Fail("unknown option " + argument);
    ownValue_.reset();
  }

  void Option(const std::string& option) {
    BannerCommand& command = result_.command;
    if (option == "--help" || option == "-h") {
      command.help = true;
    } else if (option == "--version") {
      command.version = true;
    } else if (option == "-l") {
      command.alignment = BannerAlignment::Left;
    } else if (option == "-c") {
      command.alignment = BannerAlignment::Centre;
    } else if (option == "-r") {
      command.alignment = BannerAlignment::Right;
    } else if (option == "--cp437") {
      command.cp437 = true;
    } else {
      OptionWithValue(option);
    }
  }

  void OptionWithValue(const std::string& option) {
    BannerCommand& command = result_.command;
    std::optional<std::string> value = Value(option);
    if (!value) return;
    if (option == "-f") {
      command.fontName = *value;
    } else if (option == "-o") {
      command.outputFile = *value;
    } else if (option == "--font") {
      Number(option, *value, 1, kMaxFontNumber, command.fontNumber);
    } else if (option == "--outline") {
      Number(option, *value, 0, kTdfOutlineStyles - 1, command.outlineStyle);
    } else if (option == "-w") {
      int width = 0;
      // Number fills a plain int, so the optional width is set only once the value has passed and
      // is otherwise left as it was.
      if (Number(option, *value, 1, kMaxWidth, width)) command.width = width;
    } else if (option == "--colour" || option == "--color") {
      command.colour = ParseColour(*value);
      if (!command.colour) Fail("--colour wants FORE[/BACK], FORE 0-15 and BACK 0-7: " + *value);
    } else {
      // Only --format is left at this point, as Value has refused names outside its list. An
      // option added to that list needs a branch above, or its value is read as a format letter.
      Format(*value);
    }
  }

  // The value after an option that takes one; an unknown option is refused here.
  std::optional<std::string> Value(const std::string& option) {
    static const char* const kWithValue[] = {"-f", "-o",       "--font",  "--outline",
                                             "-w", "--colour", "--color", "--format"};
    bool known = false;
    for (const char* name : kWithValue) known = known || option == name;
    if (!known) {
      Fail("unknown option " + option);
      return std::nullopt;
    }
    // A value after "=" wins over the next argument. It is cleared explicitly because moving the
    // string out leaves the optional still set. "--font=" gives an empty value, which Number
    // refuses.
    if (ownValue_) {
      std::string value = std::move(*ownValue_);
      ownValue_.reset();
      return value;
    }
    if (next_ >= arguments_.size()) {
      Fail(option + " needs a value");
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like: "-o -l" names an output file "-l".
    return arguments_[next_++];
  }

  bool Number(const std::string& option, const std::string& value, int low, int high, int& out) {
    std::optional<int> number = NumberIn(value, low, high);
    if (!number) {
      Fail(option + " wants a number from " + std::to_string(low) + " to " + std::to_string(high) +
           ": " + value);
      return false;
    }
    out = *number;
    return true;
  }

  void Format(const std::string& value) {
    const ScreenFormat* format = value.size() == 1 ? FindScreenFormat(value[0]) : nullptr;
    if (format) {
      result_.command.format = format->letter;
    } else {
      Fail("--format wants one of A, M, P, R, T, W: " + value);
    }
  }

  // A message stops the loop in Run. Settings read before it stay in the command, so a caller has
  // to look at the error first.
  void Fail(const std::string& message) { result_.error = message; }

  // Held by reference, so the list must outlive the parser.
  const std::vector<std::string>& arguments_;
  size_t next_ = 0;
  std::optional<std::string> ownValue_;  // the value after '=' in the option being read
  BannerParse result_;
};

}  // namespace

BannerParse ParseBannerCommand(const std::vector<std::string>& arguments) {
  return Parser(arguments).Run();
}

// The ranges and letters are typed in by hand and have to follow the parser's limits when those
// change.
std::string BannerHelpText() {
  return "Usage: vanbanner [OPTION]... [TEXT]...\n"
         "Writes TEXT (or each line of standard input) in large letters of a font.\n"
         "\n"
         "  -f FONT              a .VFT or .TDF font: a path, or a name looked up in\n"
         "                       $VANFONT_PATH, the user's and the installed font folders\n"
         "  --font N             font N of a .TDF bundle, counted from 1 (default 1)\n"
         "  --outline S          outline style 0-18 for outline .TDF fonts (default 0)\n"
         "  -w WIDTH             banner width (default 80, or the terminal's width)\n"
         "  -l, -c, -r           align left (default), centre or right\n"
         "  --colour FORE[/BACK] colours 0-15 on 0-7 for fonts without their own\n"
         "  --cp437              code page 437 bytes instead of UTF-8\n"
         "  -o OUT               draw into an 80x50 screen written to OUT\n"
         "  --format LETTER      OUT's format: A ANSI, M VBBS, P PCBoard, R Renegade,\n"
         "                       T text, W Wildcat! (default: from OUT's extension)\n"
         "  --help, --version    this help, the version\n"
         "\n"
         "Exit status: 0 done, 1 a font or output file failed, 2 bad usage.\n";
}
