// Running vanbanner: find and load the font, lay out each line of text and
// print it, or draw it all into one screen written through the screen format
// table, as vfor writes its conversions.
#include "banner/banner_program.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "banner/banner_command.h"
#include "banner/banner_output.h"
#include "banner/font_loading.h"
#include "formats/screen_formats.h"
#include "platform/console_at_exit.h"
#include "platform/io_status.h"
#include "vantrel_version.h"
#include "vfor/status_report.h"

namespace {

// Control runs one way: parse, settle help, version and output format, load the font, show the
// text, and write the screen if a file was named. A failure in parsing, format choice or font
// loading ends the run with its exit status before any text is read. BannerRun carries the font,
// the width, the screen with its next free row and the warnings already given from one line of
// text to the next. Banners go to the context's output, complaints to its error stream.
constexpr const char* kProgram = "vanbanner: ";
constexpr int kDefaultWidth = 80;
constexpr const char* kDefaultFontName = "HALFBLOK";

struct OutputExtension {
  const char* extension;
  char letter;
};
// Extensions stand here in upper case because FormatFromExtension raises the file's own before
// comparing; a lower-case entry would never match.
constexpr OutputExtension kOutputExtensions[] = {{"ANS", 'A'}, {"MNU", 'M'}, {"PCB", 'P'},
                                                 {"RGD", 'R'}, {"TXT", 'T'}, {"WC3", 'W'}};

// Everything one run keeps between the lines of text.
struct BannerRun {
  // Keeps references only, so the command and the context must outlive the run; in RunBanner both
  // do.
  BannerRun(const BannerCommand& runCommand, BannerContext& runContext)
      : command(runCommand), context(runContext) {}

  const BannerCommand& command;
  BannerContext& context;
  BannerFont font;
  int width = kDefaultWidth;
  std::set<uint8_t> warned;
  ScreenBuffer screen;
  int nextScreenRow = 1;
  bool cut = false;
};

char FormatFromExtension(const std::string& fileName) {
  size_t dot = fileName.rfind('.');
  // A slash after the last dot means that the dot belongs to a folder: "out.d/banner" has no
  // extension, while "out.d/banner.ans" gives 'A'.
  if (dot == std::string::npos || fileName.find('/', dot) != std::string::npos) return '\0';
  std::string extension = fileName.substr(dot + 1);
  for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (const OutputExtension& known : kOutputExtensions)
    if (extension == known.extension) return known.letter;
  return '\0';
}

std::string CharacterName(uint8_t ch) {
  if (ch > ' ' && ch < 127) return std::string("'") + static_cast<char>(ch) + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", ch);
  return std::string("character ") + hex;
}

bool LoadFont(BannerRun& run) {
  const BannerCommand& command = run.command;
  std::ostream& err = run.context.err;
  std::string name = command.fontName.empty() ? run.context.defaultFont : command.fontName;
  std::optional<std::string> path = FindFontFile(name, run.context.places);
  if (!path) {
    err << kProgram << "font not found: " << name << '\n';
    return false;
  }
  FontLoadResult loaded = LoadBannerFont(*path, command.fontNumber, command.outlineStyle);
  // Warnings are printed before the error is looked at, so they appear even when the font is then
  // refused.
  for (const std::string& warning : loaded.warnings)
    err << kProgram << *path << ": " << warning << '\n';
  if (!loaded.error.empty()) {
    err << kProgram << *path << ": " << loaded.error << '\n';
    return false;
  }
  run.font = std::move(loaded.font);
  return true;
}

int BannerWidth(const BannerCommand& command, const BannerContext& context) {
  // A file ignores the terminal's width and never goes beyond the screen: "-w 200" is laid out at
  // kScreenColumns, so that centring and right alignment fit the screen. On the terminal -w is
  // taken as given.
  if (!command.outputFile.empty())
    return std::min(command.width.value_or(kDefaultWidth), kScreenColumns);
  if (command.width) return *command.width;
  return context.outputIsTerminal ? context.terminalWidth : kDefaultWidth;
}

void WarnMissing(BannerRun& run, const std::vector<uint8_t>& missing) {
  for (uint8_t ch : missing) {
    // The layout names a missing character once for each line; the set makes that once for the
    // whole run.
    if (!run.warned.insert(ch).second) continue;
    run.context.err << kProgram << "the font has no " << CharacterName(ch) << ", left out\n";
  }
}

void ShowLine(BannerRun& run, std::string_view text) {
  BannerLayout layout = LayOutBanner(run.font, text, run.width, run.command.alignment);
  WarnMissing(run, layout.missing);
  bool ownColours = run.font.coloured;
  // A font with its own colours keeps them, and --colour then has no effect.
  if (!ownColours && run.command.colour) PaintBanner(layout.rows, *run.command.colour);
  if (!run.command.outputFile.empty()) {
    int rows = static_cast<int>(layout.rows.size());
    // Must come before DrawBanner moves nextScreenRow. With 50 screen rows, 6 rows from row 45 end
    // at 50 and fit, while 8 would end at 52 and set the flag. A row can still be too wide when a
    // single glyph is wider than the screen.
    run.cut = run.cut || run.nextScreenRow + rows - 1 > kScreenRows;
    for (const BannerRow& row : layout.rows)
      run.cut = run.cut || row.size() > static_cast<size_t>(kScreenColumns);
    run.nextScreenRow = DrawBanner(run.screen, run.nextScreenRow, layout.rows);
    return;
  }
  // Without font colours or --colour the cells hold only the plain attribute, so no sequences are
  // sent and the terminal's own colours stay.
  BannerTextStyle style{run.context.colour && (ownColours || run.command.colour),
                        run.command.cp437};
  run.context.out << RenderBannerText(layout.rows, style);
}

void ShowAllText(BannerRun& run) {
  // Text on the command line is joined into one line, and standard input is then not read, even if
  // the only text is an empty argument.
  if (!run.command.text.empty()) {
    std::string joined;
    for (const std::string& word : run.command.text) joined += (joined.empty() ? "" : " ") + word;
    ShowLine(run, joined);
    return;
  }
  std::string line;
  while (std::getline(run.context.in, line)) {
    // getline leaves the carriage return of a CR LF line end in place, and it would be reported as
    // a character the font lacks.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ShowLine(run, line);
  }
}

int WriteScreen(BannerRun& run, const ScreenFormat& format) {
  const std::string& fileName = run.command.outputFile;
  if (run.cut) run.context.err << kProgram << "the banner is cut to the 80x50 screen\n";
  // The status is taken once before the write and dropped, so that the code read afterwards speaks
  // for this write. A cut banner is only warned about and does not change the exit status.
  TakeIoStatus();
  format.writeFile(fileName, run.screen);
  int code = TakeIoStatus();
  if (code == 0) return kBannerExitOk;
  run.context.err << kProgram << fileName << ": " << MessageForIoCode(code) << '\n';
  return kBannerExitBadFile;
}

int Usage(std::ostream& err, const std::string& message) {
  err << kProgram << message << "\nTry 'vanbanner --help'.\n";
  return kBannerExitUsage;
}

// The installed fonts beside the installed program (BIN/../share/...), so a
// package installed under /usr finds them whatever prefix the build named.
std::string InstalledFontsFolder() {
  std::error_code error;
  // A program at /usr/bin/vanbanner gives /usr after two steps up. The error_code form does not
  // throw when the link cannot be read, and the folder fixed at build time is used instead.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return VANBANNER_INSTALLED_FONTS_FULL;
  return (program.parent_path().parent_path() / VANBANNER_INSTALLED_FONTS).string();
}

}  // namespace

int RunBanner(const std::vector<std::string>& arguments, BannerContext& context) {
  BannerParse parse = ParseBannerCommand(arguments);
  if (!parse.error.empty()) return Usage(context.err, parse.error);
  const BannerCommand& command = parse.command;
  if (command.help) {
    context.out << BannerHelpText();
    return kBannerExitOk;
  }
  if (command.version) {
    context.out << "vanbanner " << kProjectVersion << '\n';
    return kBannerExitOk;
  }
  const ScreenFormat* format = nullptr;
  if (!command.outputFile.empty()) {
    // Settled before the font is loaded and standard input is read, so a wrong file name is
    // refused at once. A letter from --format wins over the extension.
    char letter = command.format ? command.format : FormatFromExtension(command.outputFile);
    format = FindScreenFormat(letter);
    if (!format)
      return Usage(context.err, "cannot tell the format of " + command.outputFile +
                                    " by its extension: name it with --format");
  }
  auto run = std::make_unique<BannerRun>(command, context);  // the screen is large for a stack
  if (!LoadFont(*run)) return kBannerExitBadFile;
  run->width = BannerWidth(command, context);
  // DrawBanner skips undrawn cells, so the screen needs its starting contents before the first
  // line is shown.
  ResetScreenBuffer(run->screen);
  ShowAllText(*run);
  context.out.flush();
  return format ? WriteScreen(*run, *format) : kBannerExitOk;
}

int RunBannerProcess(int argc, char** argv) {
  bool terminal = ::isatty(STDOUT_FILENO) != 0;
  struct winsize size {};
  int width = kDefaultWidth;
  // A terminal may report 0 columns when it does not know its size; the default width then stays.
  if (terminal && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    width = size.ws_col;
  BannerContext context{std::cin, std::cout, std::cerr};
  context.outputIsTerminal = terminal;
  context.terminalWidth = width;
  context.colour = UseColour(terminal, std::getenv("NO_COLOR"), std::getenv("FORCE_COLOR"));
  context.places =
      MakeFontSearchPlaces(std::getenv("VANFONT_PATH"), std::getenv("XDG_DATA_HOME"),
                           std::getenv("HOME"), InstalledFontsFolder(), VANBANNER_SAMPLE_FONTS);
  context.defaultFont = kDefaultFontName;
  // A reader that stops early (vanbanner ... | head) ends the output, not the program.
  std::signal(SIGPIPE, SIG_IGN);
  return RunBanner(std::vector<std::string>(argv + 1, argv + argc), context);
}
