/*
 * Replaces the process's key source with a fixed script from construction to destruction, so
 * nested keyboards must be destroyed in reverse order.
 */
#include "tests/support/scripted_keyboard.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
constexpr size_t kMostReadsPastEnd = 1000;  // then stop a runaway loop hard
}

ScriptedKeyboard::ScriptedKeyboard(std::vector<uint8_t> keys, std::function<void()> onWait)
    : keys_(std::move(keys)), onWait_(std::move(onWait)), previous_(SetKeySource(this)) {}

ScriptedKeyboard::~ScriptedKeyboard() { SetKeySource(previous_); }

uint8_t ScriptedKeyboard::ReadKey() {
  if (onWait_) onWait_();
  if (next_ < keys_.size()) return keys_[next_++];
  if (readsPastEnd_++ == 0) ADD_FAILURE() << "the program wants more keys than the script holds";
  // The first 1000 reads past the end return Enter; the next one aborts.
  if (readsPastEnd_ > kMostReadsPastEnd) std::abort();
  return 13;
}
