// make_sample_fonts FOLDER: writes the sample fonts into FOLDER, through the
// editor's own save, so that samples/fonts/*.VFT can be drawn again.
#include <cstdio>
#include <string>

#include "samples/fonts/sample_fonts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_sample_fonts FOLDER\n", stderr);
    return 2;
  }
  for (SampleFont which : kSampleFonts) {
    FontRecord font{};
    DrawSampleFont(which, font);
    WriteFontFile(font, std::string(argv[1]) + "/" + SampleFontFileName(which));
  }
  return 0;
}
