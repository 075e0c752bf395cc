// vanbanner as a whole: the command line in, banners out, an exit status
// back. The process's streams, terminal and environment come in through
// BannerContext, so tests run the program in process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "banner/font_search.h"

constexpr int kBannerExitOk = 0;
constexpr int kBannerExitBadFile = 1;
constexpr int kBannerExitUsage = 2;

struct BannerContext {
  BannerContext(std::istream& input, std::ostream& output, std::ostream& errors)
      : in(input), out(output), err(errors) {}

  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool outputIsTerminal = false;
  int terminalWidth = 80;  // used when the output is a terminal
  bool colour = false;     // SGR colours allowed on the output
  FontSearchPlaces places;
  std::string defaultFont;  // the name looked up when no -f is given
};

int RunBanner(const std::vector<std::string>& arguments, BannerContext& context);

// RunBanner with the process's own streams, terminal and environment.
int RunBannerProcess(int argc, char** argv);
