// The key codes ReadKey delivers: an ordinary key is its character code; an
// extended key is 0, then one of the PC scan codes below.
#pragma once

#include <cstdint>

constexpr uint8_t kCtrlC = 3;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kDelete = 127;  // what Unix terminals send for Backspace

constexpr uint8_t kScanCtrl2 = 3;  // the extended key NUL stands for

constexpr uint8_t kScanShiftTab = 15;
constexpr uint8_t kScanAltU = 22;
constexpr uint8_t kScanF1 = 59;  // F1..F10 are 59..68
constexpr uint8_t kScanF10 = 68;
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPgDn = 81;
constexpr uint8_t kScanIns = 82;
constexpr uint8_t kScanDel = 83;
constexpr uint8_t kScanCtrlF1 = 94;  // Ctrl-F1..Ctrl-F10 are 94..103
constexpr uint8_t kScanAltF1 = 104;  // Alt-F1..Alt-F10 are 104..113
constexpr uint8_t kScanAltF10 = 113;
constexpr uint8_t kScanAltMinus = 130;
constexpr uint8_t kScanAltEquals = 131;

// Prompts take letters in capitals. Only a..z change: the locale must not
// touch the upper half of code page 437.
constexpr uint8_t UpperCaseKey(uint8_t key) {
  return key >= 'a' && key <= 'z' ? static_cast<uint8_t>(key - ('a' - 'A')) : key;
}
