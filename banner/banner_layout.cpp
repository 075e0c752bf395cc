// The layout works in two steps: the text becomes words of pieces (a glyph or
// a blank), then the pieces fill banner rows that are painted cell by cell.
// Blanks where a row breaks are dropped, so no banner row starts with a gap.
#include "banner/banner_layout.h"

#include <algorithm>

namespace {

struct Piece {
  const BannerGlyph* glyph;  // nullptr: a blank of `width`
  int width;
};

// One banner row before painting.
struct RowPieces {
  std::vector<Piece> pieces;
  int width = 0;
};

class RowFiller {
 public:
  RowFiller(int spacing, int width) : spacing_(spacing), width_(width) {}

  // Adds a word with the blanks that precede it, moving it (without the
  // blanks) to a new row when it does not fit.
  void AddWord(const std::vector<Piece>& blanks, const std::vector<Piece>& word) {
    if (!Current().pieces.empty() && Current().width + WidthOf(blanks) + WidthOf(word) > width_) {
      rows_.emplace_back();
      AddPieces(word);
      return;
    }
    for (const Piece& blank : blanks) Add(blank);
    AddPieces(word);
  }

  std::vector<RowPieces> Take() { return std::move(rows_); }

 private:
  RowPieces& Current() { return rows_.back(); }

  // What the pieces add to a row that already holds something.
  int WidthOf(const std::vector<Piece>& pieces) const {
    int total = 0;
    for (const Piece& piece : pieces) total += spacing_ + piece.width;
    return total;
  }

  // A word too wide for any row breaks between its glyphs.
  void AddPieces(const std::vector<Piece>& word) {
    for (const Piece& piece : word) {
      if (!Current().pieces.empty() && Current().width + spacing_ + piece.width > width_)
        rows_.emplace_back();
      Add(piece);
    }
  }

  void Add(const Piece& piece) {
    RowPieces& row = Current();
    if (!row.pieces.empty()) row.width += spacing_;
    row.pieces.push_back(piece);
    row.width += piece.width;
  }

  int spacing_;
  int width_;
  std::vector<RowPieces> rows_ = std::vector<RowPieces>(1);
};

int HeightOf(const RowPieces& row) {
  size_t height = 0;
  for (const Piece& piece : row.pieces)
    if (piece.glyph) height = std::max(height, piece.glyph->rows.size());
  return static_cast<int>(height);
}

int IndentFor(int rowWidth, int width, BannerAlignment alignment) {
  int room = std::max(0, width - rowWidth);
  switch (alignment) {
    case BannerAlignment::Centre:
      return room / 2;
    case BannerAlignment::Right:
      return room;
    case BannerAlignment::Left:
      break;
  }
  return 0;
}

void PaintRow(const RowPieces& row, int spacing, int indent, std::vector<BannerRow>& out) {
  int height = HeightOf(row);
  size_t first = out.size();
  out.resize(first + height, BannerRow(indent + row.width));
  int x = indent;
  for (const Piece& piece : row.pieces) {
    for (size_t y = 0; piece.glyph && y < piece.glyph->rows.size(); ++y) {
      const BannerRow& cells = piece.glyph->rows[y];
      std::copy(cells.begin(), cells.end(), out[first + y].begin() + x);
    }
    x += piece.width + spacing;
  }
}

void NoteMissing(uint8_t ch, std::vector<uint8_t>& missing) {
  if (std::find(missing.begin(), missing.end(), ch) == missing.end()) missing.push_back(ch);
}

}  // namespace

BannerLayout LayOutBanner(const BannerFont& font, std::string_view text, int width,
                          BannerAlignment alignment) {
  BannerLayout layout;
  RowFiller filler(font.spacing, width);
  Piece blank{nullptr, SpaceWidth(font)};
  std::vector<Piece> blanks, word;
  auto endWord = [&] {
    if (word.empty()) return;
    filler.AddWord(blanks, word);
    blanks.clear();
    word.clear();
  };
  for (char c : text) {
    auto ch = static_cast<uint8_t>(c);
    if (ch == ' ') {
      endWord();
      blanks.push_back(blank);
    } else if (const BannerGlyph* glyph = GlyphForCharacter(font, ch)) {
      word.push_back(Piece{glyph, glyph->width});
    } else {
      NoteMissing(ch, layout.missing);
    }
  }
  endWord();
  for (const RowPieces& row : filler.Take())
    PaintRow(row, font.spacing, IndentFor(row.width, width, alignment), layout.rows);
  return layout;
}
