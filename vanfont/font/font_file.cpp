// Placeholder until the font file operations are built.
#include "platform/program_exit.h"
#include "vanfont/font/font_record.h"

void WriteFontFile(FontRecord&, const std::string&) { HaltWithRuntimeError(5); }
void ReadFontFile(FontRecord&, const std::string&) { HaltWithRuntimeError(2); }

std::string FileBaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  size_t end = dot == std::string_view::npos || dot < start ? path.size() : dot;
  return std::string(path.substr(start, std::min<size_t>(end - start, 8)));
}
