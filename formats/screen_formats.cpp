// Letters M, A, W, R, P and T, each with its reader and writer.
#include "formats/screen_formats.h"

#include <cctype>

#include "formats/ansi.h"
#include "formats/pcboard.h"
#include "formats/renegade.h"
#include "formats/text.h"
#include "formats/vbbs.h"
#include "formats/wildcat.h"

namespace {

// The file reader and file writer have the same type, so swapping them in a row still compiles.
// Letters must be upper case, because the lookup raises only its argument.
const ScreenFormat kFormats[] = {
    {'M', "VBBS", ReadVbbsFile, WriteVbbsFile, DecodeVbbs, EncodeVbbs},
    {'A', "ANSI", ReadAnsiFile, WriteAnsiFile, DecodeAnsi, EncodeAnsi},
    {'W', "Wildcat!", ReadWildcatFile, WriteWildcatFile, DecodeWildcat, EncodeWildcat},
    {'R', "Renegade", ReadRenegadeFile, WriteRenegadeFile, DecodeRenegade, EncodeRenegade},
    {'P', "PcBoard", ReadPcBoardFile, WritePcBoardFile, DecodePcBoard, EncodePcBoard},
    {'T', "Text", ReadTextFile, WriteTextFile, DecodeText, EncodeText},
};

}  // namespace

const ScreenFormat* FindScreenFormat(char letter) {
  // The cast keeps bytes above 127 from reaching toupper as negative values, which is undefined;
  // 'r' becomes 'R' here.
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const ScreenFormat& format : kFormats)
    if (format.letter == upper) return &format;
  return nullptr;
}
