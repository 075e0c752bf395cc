// The command line of vanbanner:
//   vanbanner [-f FONT] [--font N] [--outline S] [-w WIDTH] [-l|-c|-r]
//             [--colour FORE[/BACK]] [--cp437] [-o OUT [--format LETTER]] [TEXT...]
// Options may stand anywhere before "--"; everything else is text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "banner/banner_layout.h"

struct BannerCommand {
  bool help = false;
  bool version = false;
  std::string fontName;  // empty: the default font
  int fontNumber = 1;    // counted from 1
  int outlineStyle = 0;  // 0..18
  std::optional<int> width;
  BannerAlignment alignment = BannerAlignment::Left;
  std::optional<uint8_t> colour;  // an attribute byte from FORE[/BACK]
  bool cp437 = false;
  std::string outputFile;
  char format = '\0';  // upper case; '\0': from the output file's extension
  std::vector<std::string> text;
};

struct BannerParse {
  BannerCommand command;
  std::string error;  // empty when the command line is good
};

BannerParse ParseBannerCommand(const std::vector<std::string>& arguments);

// What --help prints.
std::string BannerHelpText();
