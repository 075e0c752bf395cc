// The two bytes that end lines in DOS text files (CR LF) and, alone, in Unix
// ones (LF); terminals also send LF for Enter.
#pragma once

#include <cstdint>

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
