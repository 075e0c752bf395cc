// The 19 outline styles. Each line piece belongs to a horizontal and a
// vertical family (A, B and C, D); styles 0-15 are a mask that makes each
// family single (bit clear) or double (bit set), styles 16-18 draw the pieces
// as half and full blocks.
#include "vanfont/font/tdf_outline.h"

namespace {

enum class Shape : uint8_t {
  Horizontal,
  Vertical,
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  RightTee,
  LeftTee
};

// The families are bit numbers of the style mask: A 0, B 1, C 2, D 3; -1 is none.
struct Piece {
  Shape shape;
  int horizontal;
  int vertical;
};

// Codes 'A'..'N' in order.
constexpr Piece kPieces[] = {
    {Shape::Horizontal, 0, -1}, {Shape::Horizontal, 1, -1}, {Shape::Vertical, -1, 2},
    {Shape::Vertical, -1, 3},   {Shape::UpperLeft, 0, 2},   {Shape::UpperRight, 0, 3},
    {Shape::UpperLeft, 1, 3},   {Shape::UpperRight, 1, 2},  {Shape::LowerLeft, 0, 3},
    {Shape::LowerRight, 0, 2},  {Shape::LowerLeft, 1, 2},   {Shape::LowerRight, 1, 3},
    {Shape::RightTee, 0, 2},    {Shape::LeftTee, 1, 3},
};
constexpr int kPieceCount = sizeof kPieces / sizeof kPieces[0];

// Code page 437 per shape, by [horizontal double][vertical double].
struct ShapeChars {
  uint8_t chars[2][2];
};
constexpr ShapeChars kShapeChars[] = {
    {{{0xC4, 0xC4}, {0xCD, 0xCD}}},  // ─ ═
    {{{0xB3, 0xBA}, {0xB3, 0xBA}}},  // │ ║
    {{{0xDA, 0xD6}, {0xD5, 0xC9}}},  // ┌ ╓ ╒ ╔
    {{{0xBF, 0xB7}, {0xB8, 0xBB}}},  // ┐ ╖ ╕ ╗
    {{{0xC0, 0xD3}, {0xD4, 0xC8}}},  // └ ╙ ╘ ╚
    {{{0xD9, 0xBD}, {0xBE, 0xBC}}},  // ┘ ╜ ╛ ╝
    {{{0xB4, 0xB6}, {0xB5, 0xB9}}},  // ┤ ╢ ╡ ╣
    {{{0xC3, 0xC7}, {0xC6, 0xCC}}},  // ├ ╟ ╞ ╠
};

constexpr int kFirstBlockStyle = 16;
constexpr uint8_t kLower = 0xDC, kUpper = 0xDF, kFull = 0xDB, kRight = 0xDE, kLeft = 0xDD;
// Styles 16..18, codes 'A'..'N'.
constexpr uint8_t kBlockStyles[3][kPieceCount] = {
    {kLower, kLower, kFull, kFull, kLower, kLower, kLower, kLower, kFull, kFull, kFull, kFull,
     kFull, kFull},
    {kUpper, kUpper, kFull, kFull, kFull, kFull, kFull, kFull, kUpper, kUpper, kUpper, kUpper,
     kFull, kFull},
    {kUpper, kLower, kRight, kLeft, kRight, kLeft, kLower, kLower, kUpper, kUpper, kRight, kLeft,
     kFull, kFull},
};

bool IsDouble(int style, int family) { return family >= 0 && (style >> family & 1) != 0; }

uint8_t LineChar(const Piece& piece, int style) {
  const ShapeChars& chars = kShapeChars[static_cast<int>(piece.shape)];
  return chars.chars[IsDouble(style, piece.horizontal)][IsDouble(style, piece.vertical)];
}

}  // namespace

TdfCell OutlineCell(uint8_t code, int style) {
  if (code == '@' || (code >= 'O' && code <= 'Q')) return TdfCell{};
  if (code < 'A' || code > 'N') return TdfCell{code, 0x07};
  const Piece& piece = kPieces[code - 'A'];
  if (style >= kFirstBlockStyle && style < kTdfOutlineStyles)
    return TdfCell{kBlockStyles[style - kFirstBlockStyle][code - 'A'], 0x07};
  return TdfCell{LineChar(piece, style & 0x0F), 0x07};
}
