// Wrapping the enlarge request: whole words per line, as many as fit.
#include "platform/enlarge_request.h"

#include <sstream>

namespace {

// Builds the request with the current size filled in, then fills lines greedily word by word; a
// size below 1 gives no lines.
std::string RequestText(int columns, int lines) {
  return "Please enlarge the terminal to at least 80x25 (it is " + std::to_string(columns) + "x" +
         std::to_string(lines) + ").";
}

}  // namespace

std::vector<std::string> EnlargeRequestLines(int columns, int lines) {
  std::vector<std::string> wrapped;
  if (columns < 1 || lines < 1) return wrapped;
  auto width = static_cast<size_t>(columns);
  std::istringstream words(RequestText(columns, lines));
  std::string line;
  for (std::string word; words >> word;) {
    // The 1 is the joining space: at width 20, "terminal to at least" fits exactly.
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
      continue;
    }
    if (!line.empty()) wrapped.push_back(line);
    line = word.substr(0, width);
  }
  if (!line.empty()) wrapped.push_back(line);
  // Lines beyond the terminal's height are dropped from the end.
  if (wrapped.size() > static_cast<size_t>(lines)) wrapped.resize(static_cast<size_t>(lines));
  return wrapped;
}
