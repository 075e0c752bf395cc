// The display library on the emulated console; the colour folding (16 and up
// blink, backgrounds modulo 8) lives in the console itself.
#include "screen/vforlib.h"

#include "platform/text_console.h"

void SClear(uint8_t fore, uint8_t back) {
  CB(fore, back);
  Console().ClearWindow();
  SGotoXY(1, 1);
}

void CB(uint8_t fore, uint8_t back) {
  CO(fore, 't');
  CO(back, 'b');
}

void CO(uint8_t colour, char letter) {
  if (letter == 't' || letter == 'T') Console().SetTextColour(colour);
  if (letter == 'b' || letter == 'B') Console().SetBackground(colour);
}

void SWrite(std::string_view text) { Console().Write(text); }

void SGotoXY(uint8_t column, uint8_t line) { Console().GotoXY(column, line); }
