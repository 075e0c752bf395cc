// The folder of real screen files (VFOR_CORPUS_DIR, a CMake cache variable)
// is used when present: a test that needs it skips, naming the folder, when a
// checkout has no corpus beside it.
#pragma once

#include <filesystem>
#include <string>

// VFOR_CORPUS_DIR, or the folder `sub` inside it.
inline std::filesystem::path CorpusPath(const std::string& sub = {}) {
  std::filesystem::path path(VFOR_CORPUS_DIR);
  return sub.empty() ? path : path / sub;
}

// Declares `variable` as CorpusPath(sub), or skips the test when that folder
// is missing.
// `variable` is a declared name, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CORPUS_DIR_OR_SKIP(variable, sub)                 \
  const std::filesystem::path variable = CorpusPath(sub); \
  if (!std::filesystem::is_directory(variable))           \
  GTEST_SKIP() << "no screen corpus at " << variable.string()
// NOLINTEND(bugprone-macro-parentheses)
