// The two field editors share one loop; the file name field only narrows what
// may be typed and where the cursor may go. Field texts are drawn as glyphs:
// a name loaded from a file may hold control codes, which must not move the
// cursor out of the field.
#include "vanfont/ui/field_editors.h"

#include <string_view>

#include "platform/dos_keys.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "vanfont/ui/toolkit.h"

namespace {

constexpr uint8_t kNoExitYet = '*';

constexpr size_t kFileNameLength = 8;

// What a DOS file name may hold, after the change to capitals: no blank, no
// wildcard, no dot, no path or device separator.
constexpr bool IsFileNameChar(uint8_t ch) {
  return (ch >= 33 && ch <= 41) || (ch >= 43 && ch <= 45) || (ch >= 48 && ch <= 57) ||
         (ch >= 65 && ch <= 90) || ch == 123 || ch == 125 || ch == 126;
}

class FieldEditor {
 public:
  FieldEditor(int column, int row, int width, std::string& text, bool fileName)
      : column_(column), row_(row), width_(width), text_(text), fileName_(fileName) {}

  uint8_t Run() {
    if (fileName_ && text_.size() > kFileNameLength) text_.resize(kFileNameLength);
    if (width_ > 0 && text_.size() < static_cast<size_t>(width_)) text_.resize(width_, ' ');
    WriteGlyphsAt(column_, row_, std::string(Positions(), ' '));
    WriteGlyphsAt(column_, row_, std::string_view(text_).substr(0, Positions()));
    Console().GotoXY(column_, row_);
    uint8_t exitKey = kNoExitYet;
    while (exitKey == kNoExitYet) {
      uint8_t key = ReadKey();
      exitKey = key == 0 ? ExtendedKey(ReadKey()) : OrdinaryKey(UpperCaseKey(key));
    }
    return exitKey;
  }

 private:
  size_t Positions() const { return width_ > 0 ? static_cast<size_t>(width_) : 0; }
  char UnderCursor() const { return static_cast<size_t>(p_) < text_.size() ? text_[p_] : ' '; }

  uint8_t ExtendedKey(uint8_t scan) {
    uint8_t exitKey = kNoExitYet;
    switch (scan) {
      case kScanLeft:
        if (p_ > 0) --p_;
        break;
      case kScanRight:
        if (p_ < width_ - 1 && !(fileName_ && UnderCursor() == ' ')) ++p_;
        break;
      case kScanUp:
        exitKey = kExitUp;
        break;
      case kScanDown:
        exitKey = kExitDown;
        break;
      case kScanDel:
        text_.assign(Positions(), ' ');
        p_ = 0;
        WriteGlyphsAt(column_, row_, text_);
        break;
      default:
        break;
    }
    Console().GotoXY(column_ + p_, row_);
    return exitKey;
  }

  uint8_t OrdinaryKey(uint8_t key) {
    if (key == kBackspace) {
      if (p_ > 0 && !(fileName_ && UnderCursor() != ' ')) {
        text_[p_ - 1] = ' ';
        --p_;
        WriteGlyphsAt(column_ + p_, row_, " ");
        Console().GotoXY(column_ + p_, row_);
      }
      return kNoExitYet;
    }
    if (key >= 32) {
      if (p_ < width_ - 1 && (!fileName_ || IsFileNameChar(key))) {
        WriteGlyphsAt(column_ + p_, row_, std::string(1, static_cast<char>(key)));
        text_[p_++] = static_cast<char>(key);
        Console().GotoXY(column_ + p_, row_);
      }
      return kNoExitYet;
    }
    if (key == kTab || key == kEnter || key == kEsc) return key;
    return kNoExitYet;
  }

  int column_, row_, width_;
  std::string& text_;
  bool fileName_;
  int p_ = 0;  // cursor, counted from 0 at the field's first column
};

uint8_t EditField(int column, int row, int background, int textColour, int width, std::string& text,
                  bool fileName) {
  SetColours(textColour, background);
  SetCursorShape(kCursorField);
  return FieldEditor(column, row, width, text, fileName).Run();
}

}  // namespace

uint8_t EditTextField(int column, int row, int background, int textColour, int width,
                      std::string& text) {
  return EditField(column, row, background, textColour, width, text, false);
}

uint8_t EditFileNameField(int column, int row, int background, int textColour, int width,
                          std::string& text) {
  return EditField(column, row, background, textColour, width, text, true);
}
