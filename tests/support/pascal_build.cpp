// Generated Pascal programs built with Free Pascal for the tests that run them.
#include "tests/support/pascal_build.h"

#include "platform/byte_output.h"
#include "tests/support/run_program.h"
#include "vfor/pascal_source.h"

// Only the exit code counts: a missing compiler makes RunProgram's child exit with 127, so this is
// false.
bool HaveFreePascal() { return RunProgram({"fpc", "-iV"}).exitCode == 0; }

std::string PascalProgramFor(ScreenBuffer& screen) {
  std::string program;
  ByteOutput output(program);
  EncodePascalSource(screen, output);
  return program;
}

std::string CompilePascal(const TempDir& dir, const std::string& name) {
  RunOptions options;
  options.cwd = dir.Path();
  // Running inside `dir` lets the compiler find both the program and the vforlib.pas that
  // CopyVforlibUnit puts there.
  RunResult result = RunProgram({"fpc", "-Mtp", name + ".pas"}, options);
  return result.exitCode == 0 ? "" : result.out + result.err;
}

void CopyVforlibUnit(const TempDir& dir, const std::string& sourcePath) {
  dir.WriteFile("vforlib.pas", ReadWholeFile(std::string(VFOR_SOURCE_DIR) + "/" + sourcePath));
}

uint8_t AttributeOf(const ScreenCell& cell) {
  // Foregrounds from 16 up become the low four bits plus bit 7: 20 on 1 gives 4 | 128, then 0x10
  // for the background, 0x94 in all.
  uint8_t fore = cell.fore >= 16 ? static_cast<uint8_t>((cell.fore & 15) | 128) : cell.fore;
  return static_cast<uint8_t>(fore | (cell.back & 7) << 4);
}
