// The help screen as a user must see it: the 19 lines as UTF-8 glyphs and
// their colours as runs of fore/back (see console_dump.h). Written out in
// full so that a change to any cell shows up as a test failure.
#pragma once

struct ExpectedHelpLine {
  const char* text;     // 80 glyphs, the last line 79
  const char* colours;  // runs "fore/back*count"
};

extern const ExpectedHelpLine kExpectedHelpScreen[19];
