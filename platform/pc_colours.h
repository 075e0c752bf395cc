// The PC's colour numbers against the ANSI order that terminals, SGR codes and
// curses use. The PC counts blue as 1 and red as 4, ANSI the other way round;
// the mapping swaps those two bits, so one table serves both directions.
#pragma once

#include <cstdint>

// ANSI colour (0..7) of each PC colour (0..7), and PC colour of each ANSI one.
constexpr uint8_t kPcAnsiColourSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint8_t AnsiColourOfPc(int pcColour) { return kPcAnsiColourSwap[pcColour & 7]; }
constexpr uint8_t PcColourOfAnsi(int ansiColour) { return kPcAnsiColourSwap[ansiColour & 7]; }

static_assert(AnsiColourOfPc(1) == 4 && AnsiColourOfPc(4) == 1 && AnsiColourOfPc(6) == 3);
