// Showing a banner. Colours go out through the console's own SGR sequences,
// so a banner looks on the terminal as a screen does when vfor prints it.
#include "banner/banner_output.h"

#include "platform/console_at_exit.h"
#include "platform/cp437.h"

namespace {

// Turns banner cells into a string for the terminal or draws them into a ScreenBuffer. Both paths
// obey the drawn flag, and an undrawn cell leaves the screen as it was. Text rows are rendered one
// by one and carry no colour over to the next. PaintBanner changes the cells in place, so it has
// to run before either path.
constexpr int kNoPen = -1;  // the terminal's own colours
constexpr const char* kResetSgr = "\x1b[0m";

int LastDrawnColumn(const BannerRow& row) {
  // The result is 0 when nothing in the row is drawn, and the row then becomes a bare newline.
  int column = static_cast<int>(row.size());
  while (column > 0 && !row[column - 1].drawn) --column;
  return column;
}

void AppendCharacter(std::string& out, uint8_t ch, bool cp437) {
  if (!cp437) {
    AppendCp437AsUtf8(out, ch);
  } else {
    out += static_cast<char>(ch == 0 ? ' ' : ch);  // a 0 byte ends a string on some BBSes
  }
}

void AppendRow(std::string& out, const BannerRow& row, BannerTextStyle style) {
  int pen = kNoPen;
  int last = LastDrawnColumn(row);
  for (int x = 0; x < last; ++x) {
    const BannerCell& cell = row[x];
    int wanted = cell.drawn ? cell.attribute : kNoPen;
    // A sequence is sent only where the colour changes. No attribute byte equals kNoPen, so the
    // first drawn cell always sends one.
    if (style.colour && wanted != pen) {
      if (wanted == kNoPen) {
        out += kResetSgr;
      } else {
        AppendSgr(out, cell.attribute);
      }
      pen = wanted;
    }
    AppendCharacter(out, cell.drawn ? cell.ch : ' ', style.cp437);
  }
  if (style.colour && pen != kNoPen) out += kResetSgr;
  out += '\n';
}

}  // namespace

void PaintBanner(std::vector<BannerRow>& rows, uint8_t attribute) {
  for (BannerRow& row : rows)
    for (BannerCell& cell : row)
      if (cell.drawn) cell.attribute = attribute;
}

std::string RenderBannerText(const std::vector<BannerRow>& rows, BannerTextStyle style) {
  std::string out;
  for (const BannerRow& row : rows) AppendRow(out, row, style);
  return out;
}

// Bit 7 becomes kBlink on the foreground: 0x9F gives 15 plus kBlink on background 1.
ScreenCell ScreenCellFor(uint8_t attribute, uint8_t ch) {
  auto fore = static_cast<uint8_t>((attribute & 0x0F) + ((attribute & 0x80) ? kBlink : 0));
  auto back = static_cast<uint8_t>((attribute >> 4) & 0x07);
  return ScreenCell{fore, back, ch};
}

int DrawBanner(ScreenBuffer& screen, int firstRow, const std::vector<BannerRow>& rows) {
  int row = firstRow;
  for (const BannerRow& cells : rows) {
    if (row > kScreenRows) break;
    for (size_t x = 0; x < cells.size() && x < static_cast<size_t>(kScreenColumns); ++x) {
      if (cells[x].drawn)
        SetCell(screen, static_cast<int>(x) + 1, row,
                ScreenCellFor(cells[x].attribute, cells[x].ch));
    }
    ++row;
  }
  return row;
}
