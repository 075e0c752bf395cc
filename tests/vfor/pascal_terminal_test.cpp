// Generated and hand-written programs compiled (fpc -Mtp) against the real
// pascal/vforlib.pas and run in an 80x25 tmux pane: the captured cells and the
// cursor are compared with what the PC console would show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/text_console.h"
#include "tests/support/pascal_build.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"

namespace {

// One cell of a captured tmux pane.
struct PaneCell {
  char32_t glyph = U' ';
  int fore = -1, back = -1;  // PC colour numbers; -1 for the terminal's default
  bool blink = false;
};
using Pane = std::vector<std::vector<PaneCell>>;

// Reads the output of capture-pane -p -e -N: UTF-8 text with SGR sequences
// that carry on from line to line. Anything else makes `error` non-empty.
Pane ParseCapture(const std::string& capture, std::string& error) {
  static const int kPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // SGR order to PC order
  Pane pane(1);
  PaneCell pen;
  for (size_t i = 0; i < capture.size();) {
    unsigned char byte = static_cast<unsigned char>(capture[i]);
    if (byte == '\n') {
      pane.emplace_back();
      ++i;
    } else if (byte == 0x1b && i + 1 < capture.size() && capture[i + 1] == '[') {
      size_t end = capture.find('m', i);
      if (end == std::string::npos) {
        error += "unterminated escape sequence; ";
        break;
      }
      std::string params = capture.substr(i + 2, end - i - 2);
      i = end + 1;
      std::istringstream fields(params);
      std::string field;
      while (std::getline(fields, field, ';')) {
        int code = field.empty() ? 0 : std::stoi(field);
        if (code == 0) {
          pen = PaneCell{};
        } else if (code == 5) {
          pen.blink = true;
        } else if (code == 25) {
          pen.blink = false;
        } else if (code >= 30 && code <= 37) {
          pen.fore = kPcColour[code - 30];
        } else if (code >= 90 && code <= 97) {
          pen.fore = kPcColour[code - 90] + 8;
        } else if (code >= 40 && code <= 47) {
          pen.back = kPcColour[code - 40];
        } else if (code == 39) {
          pen.fore = -1;
        } else if (code == 49) {
          pen.back = -1;
        } else {
          error += "unexpected SGR " + params + "; ";
        }
      }
    } else {
      int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      char32_t code = length == 1 ? byte : byte & (0x7F >> length);
      for (int k = 1; k < length && i + k < capture.size(); ++k)
        code = code << 6 | (static_cast<unsigned char>(capture[i + k]) & 0x3F);
      i += length;
      PaneCell cell = pen;
      cell.glyph = code;
      pane.back().push_back(cell);
    }
  }
  return pane;
}

std::string Describe(const PaneCell& cell) {
  std::string text;
  AppendUtf8(text, cell.glyph);
  return text + ":" + std::to_string(cell.fore) + "/" + std::to_string(cell.back) +
         (cell.blink ? " blink" : "");
}

// Differences between the pane and the console, at most a few, as
// "column,line got ... want ..."; blanks are compared by background only.
// The line end of the program's closing WriteLn goes to the terminal itself,
// which scrolls in its bottom line in its own default colours.
std::string PaneDifferences(const Pane& pane, const TextConsole& console) {
  std::string differences;
  int count = 0;
  for (int line = 1; line <= kConsoleLines && count < 5; ++line) {
    for (int column = 1; column <= kConsoleColumns && count < 5; ++column) {
      const ConsoleCell& want = console.CellAt(column, line);
      PaneCell expected{Cp437ToUnicode(want.ch), want.attribute & 15, want.attribute >> 4 & 7,
                        (want.attribute & 128) != 0};
      PaneCell got;
      if (line <= static_cast<int>(pane.size()) &&
          column <= static_cast<int>(pane[line - 1].size()))
        got = pane[line - 1][column - 1];
      bool terminalDefault = line == kConsoleLines && got.back == -1 && expected.back == 0;
      bool same = expected.glyph == U' '
                      ? got.glyph == U' ' && (got.back == expected.back || terminalDefault)
                      : got.glyph == expected.glyph && got.fore == expected.fore &&
                            got.back == expected.back && got.blink == expected.blink;
      if (!same) {
        differences += std::to_string(column) + "," + std::to_string(line) + " got " +
                       Describe(got) + " want " + Describe(expected) + "\n";
        ++count;
      }
    }
  }
  return differences;
}

// Thirty rows: the first seven scroll away; every colour on every background,
// blinking and steady, and every byte value stay in view.
ScreenBuffer PaneScreen() {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  for (int row = 1; row <= 30; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      int i = column - 1;
      ScreenCell cell{static_cast<uint8_t>((row * 3 + i / 10) % 16), static_cast<uint8_t>(row % 8),
                      static_cast<uint8_t>(i % 7 == 6 ? '\'' : 'a' + (row + i) % 26)};
      if (row >= 8 && row <= 15) {  // background row - 8, colour i % 16, blinking in 16..31, 48..63
        cell = ScreenCell{static_cast<uint8_t>(i % 16 + (i / 16 % 2 ? kBlink : 0)),
                          static_cast<uint8_t>(row - 8), static_cast<uint8_t>('A' + i % 26)};
      } else if (row >= 16 && row <= 19) {  // the bytes 0 to 255, then 64 more
        cell = ScreenCell{15, 1, static_cast<uint8_t>((row - 16) * kScreenColumns + i)};
      }
      SetCell(screen, column, row, cell);
    }
  }
  return screen;
}

// Programs compiled against pascal/vforlib.pas and run in an 80x25 tmux pane.
class RealLibraryInTmux : public testing::Test {
 protected:
  void SetUp() override {
    if (!HaveFreePascal())
      GTEST_SKIP() << "fpc (Free Pascal, package fp-compiler) is not installed";
    if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed";
    CopyVforlibUnit(dir_, "pascal/vforlib.pas");
  }

  // Compiles and runs dir/name.pas in a fresh pane; waits until the pane
  // shows what `console` holds, cursor included, or a deadline passes.
  void ExpectPaneShows(const std::string& name, const std::string& program,
                       const TextConsole& console) {
    dir_.WriteFile(name + ".pas", program);
    ASSERT_EQ(CompilePascal(dir_, name), "");
    // A server of its own, on a socket of its own name.
    struct Server {
      std::string socket;
      std::string socketPath;
      RunResult Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"tmux", "-u", "-L", socket, "-f", "/dev/null"});
        RunOptions options;
        options.env = {"LC_ALL=C.UTF-8"};
        return RunProgram(arguments, options);
      }
      ~Server() {
        Run({"kill-server"});
        if (!socketPath.empty()) unlink(socketPath.c_str());
      }
    } server{"vfor-pascal-" + std::to_string(getpid()) + "-" + name, ""};
    // `exec cat` keeps the pane open after the program ends.
    RunResult started = server.Run({"new-session", "-d", "-s", "pane", "-x", "80", "-y", "25",
                                    ShellQuote(dir_ / name) + "; exec cat"});
    ASSERT_EQ(started.exitCode, 0) << started.err;
    server.socketPath = server.Run({"display-message", "-p", "#{socket_path}"}).out;
    if (!server.socketPath.empty()) server.socketPath.pop_back();

    std::string wantCursor = std::to_string(console.CursorColumn() - 1) + " " +
                             std::to_string(console.CursorLine() - 1) + "\n";
    std::string differences, error, cursor;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    do {
      std::string capture = server.Run({"capture-pane", "-p", "-e", "-N", "-t", "pane"}).out;
      cursor = server.Run({"display-message", "-p", "-t", "pane", "#{cursor_x} #{cursor_y}"}).out;
      error.clear();
      differences = PaneDifferences(ParseCapture(capture, error), console);
      if (differences.empty() && error.empty() && cursor == wantCursor) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(error, "");
    EXPECT_EQ(differences, "");
    EXPECT_EQ(cursor, wantCursor) << "cursor as tmux counts it, from 0";
  }

  TempDir dir_;
};

TEST_F(RealLibraryInTmux, GeneratedProgramDrawsTheScreen) {
  ScreenBuffer screen = PaneScreen();
  std::string program = PascalProgramFor(screen);

  // What the PC console shows after the program: the cells written one by one
  // (wrapping and scrolling), then CB(7,0) and the line end of WriteLn.
  TextConsole console;
  int lastRow = LastUsedRow(screen, kScreenRows);
  for (int row = 1; row <= lastRow; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      console.SetAttribute(AttributeOf(cell));
      console.PutGlyph(cell.ch);
    }
  }
  console.SetAttribute(7);
  console.WriteLine();
  ExpectPaneShows("screen", program, console);
}

// The five routines with the values that generated programs never pass.
TEST_F(RealLibraryInTmux, RoutinesKeepTheConsoleRules) {
  const std::string program =
      "program Edges;\n"
      "uses VFORLIB;\n"
      "begin\n"
      "  SClear(15,1);\n"
      "  SGotoXY(78,25); SWrite('ijklm');\n"
      "  SGotoXY(1,1); CO(4,'x'); SWrite('a');\n"
      "  CO(12,'T'); SWrite('b');\n"
      "  CO(2,'B'); SWrite('c');\n"
      "  CB(143,1); SWrite('d');\n"
      "  CB(7,12); SWrite('e');\n"
      "  CO(18,'t'); CO(9,'b'); SWrite('f');\n"
      "  SGotoXY(81,1); SGotoXY(0,3); SGotoXY(5,26); SWrite('g');\n"
      "  SGotoXY(1,3); SWrite(#7#8#10#13'h');\n"
      "  SGotoXY(10,10);\n"
      "end.\n";
  TextConsole console;
  console.SetTextColour(15);
  console.SetBackground(1);
  console.ClearWindow();
  auto put = [&console](std::string_view text) {
    for (char c : text) console.PutGlyph(static_cast<uint8_t>(c));
  };
  console.GotoXY(78, 25);
  put("ijklm");
  console.GotoXY(1, 1);
  put("a");
  console.SetTextColour(12);
  put("b");
  console.SetBackground(2);
  put("c");
  console.SetTextColour(143);
  console.SetBackground(1);
  put("d");
  console.SetTextColour(7);
  console.SetBackground(12);
  put("e");
  console.SetTextColour(18);
  console.SetBackground(9);
  put("fg");
  console.GotoXY(1, 3);
  put("\x07\x08\x0a\x0dh");
  console.GotoXY(10, 10);
  ExpectPaneShows("edges", program, console);
}

}  // namespace
