// The request to enlarge a small terminal, wrapped to its width.
#include "platform/enlarge_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that the request is wrapped between words to the terminal's columns, that a word wider
// than a line is cut, and that no more lines come back than the terminal has.
TEST(EnlargeRequestLines, WrapsSoTheSizeAskedForStaysVisible) {
  struct Case {
    const char* name;
    int columns, lines;
    std::vector<std::string> expected;
  };
  // A line may fill the width exactly: "terminal to at least" has 20 characters. In 7 columns
  // "terminal" loses its last letter, which is not carried over to the next line.
  const Case cases[] = {
      {"one line when it fits",
       79,
       25,
       {"Please enlarge the terminal to at least 80x25 (it is 79x25)."}},
      {"40 columns", 40, 20, {"Please enlarge the terminal to at least", "80x25 (it is 40x20)."}},
      {"20 columns",
       20,
       10,
       {"Please enlarge the", "terminal to at least", "80x25 (it is 20x10)."}},
      {"narrower: words are cut",
       7,
       30,
       {"Please", "enlarge", "the", "termina", "to at", "least", "80x25", "(it is", "7x30)."}},
      {"no more lines than the terminal has",
       20,
       2,
       {"Please enlarge the", "terminal to at least"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnlargeRequestLines(c.columns, c.lines), c.expected);
  }
}

}  // namespace
