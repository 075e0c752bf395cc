// The test binary's entry point: GoogleTest with the listener that resets the
// process-wide state before every test.
#include <gtest/gtest.h>

#include "tests/support/process_state.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
  return RUN_ALL_TESTS();
}
