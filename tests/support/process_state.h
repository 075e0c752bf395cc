// One GoogleTest listener puts every piece of process-wide state back to how a
// fresh process has it before each test starts, so that tests hold in any
// order (all_tests --gtest_shuffle) and none needs a hand-written reset.
#pragma once

#include <gtest/gtest.h>

#include <string>

class ProcessStateReset : public testing::EmptyTestEventListener {
 public:
  ProcessStateReset();

  // Console, I/O status, the file replacement's use of unnamed files, key
  // source and its ran-out handler, the font editor's workspace and font, and
  // the current directory.
  void OnTestStart(const testing::TestInfo& test) override;

 private:
  std::string startDirectory_;
};
