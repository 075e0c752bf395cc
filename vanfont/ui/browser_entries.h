// What the font browser lists for one directory: ".", "..", the other roots,
// the subdirectories and the font files, in the order the directory search
// returns them (nothing is sorted). Names and paths keep their full length;
// only the screen cuts them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr char kDirectoryEntry = 'D';  // also "." and ".."
constexpr char kRootEntry = 'H';
constexpr char kFontFileEntry = 'F';

struct BrowserEntry {
  std::string path;  // 'D': the listed directory; 'H': the root; 'F': the directory and a '/'
  std::string name;  // the entry's own name; for 'H' the root itself
  char kind = kDirectoryEntry;
};

// DOS wildcards: '*' any run of characters, '?' any one; letters compare
// without regard to case, so "*.VFT" takes "block.vft" too.
bool MatchesMask(std::string_view name, std::string_view mask);

// The entries of the process's current directory, whose name is
// `currentDirectory`: "." first, ".." unless it is "/", then every root of
// `roots` but `skippedRoot`, then the subdirectories, then the files that
// match `mask`, are regular, can be opened for reading and are exactly one
// font record long. Symbolic links count as what they point at.
std::vector<BrowserEntry> ListEntries(const std::string& currentDirectory, std::string_view mask,
                                      const std::vector<std::string>& roots,
                                      const std::string& skippedRoot);

// "[name]" for a directory, "<name>" for a root, the bare name for a file.
std::string EntryLabel(const BrowserEntry& entry);
// The path the information line shows for the entry.
std::string EntryFullPath(const BrowserEntry& entry);
