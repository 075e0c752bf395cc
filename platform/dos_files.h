// DOS file services that live outside the I/O status: the attribute word, the
// free space of the current drive and the search along PATH. None of them
// records a failure code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr uint16_t kReadOnlyAttribute = 1;
constexpr uint16_t kHiddenAttribute = 2;
constexpr uint16_t kSystemAttribute = 4;
constexpr uint16_t kDirectoryAttribute = 16;
constexpr uint16_t kArchiveAttribute = 32;

// The attribute word of a file, or nullopt when it cannot be read. Read-only
// means no write permission bit; hidden, a name starting with '.'.
std::optional<uint16_t> GetFileAttributes(const std::string& fileName);
// Applies the read-only bit of `attributes` to a regular file's write bits;
// false when the file does not exist or is not a regular file. Permissions are
// only touched when the read-only state really changes.
bool SetFileAttributes(const std::string& fileName, uint16_t attributes);

// Free bytes on the file system of the current directory; 0 when unknown.
uint64_t FreeDiskSpace();

// The file as typed, else the first PATH directory (':'-separated) holding a
// regular file of that name; nullopt when there is none.
std::optional<std::string> SearchPath(const std::string& fileName, const char* pathVariable);
