// A keyboard that plays a fixed list of DOS key bytes, so the interactive
// screens run against the emulated console in tests. It can look at the
// console each time the program waits for a key.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/keyboard.h"

class ScriptedKeyboard : public KeySource {
 public:
  // `onWait` runs before each key is handed out.
  explicit ScriptedKeyboard(std::vector<uint8_t> keys, std::function<void()> onWait = {});
  ~ScriptedKeyboard() override;
  ScriptedKeyboard(const ScriptedKeyboard&) = delete;
  ScriptedKeyboard& operator=(const ScriptedKeyboard&) = delete;

  // Past the end of the script the test fails and Enter is returned, so a
  // program that wants more keys than scripted ends instead of hanging.
  uint8_t ReadKey() override;
  bool KeyPressed() override { return true; }

  size_t KeysRead() const { return next_; }
  size_t KeysLeft() const { return keys_.size() - next_; }

 private:
  std::vector<uint8_t> keys_;
  std::function<void()> onWait_;
  size_t next_ = 0;
  size_t readsPastEnd_ = 0;
  KeySource* previous_;
};
