// Written bytes as readable text and back, for writer and reader tests:
// printable ASCII stands for itself, "\\" for a backslash, "\r" and "\n" for
// the line-end bytes, and "\xNN" (always two hex digits) for any other byte,
// so an input reads as R"(\x032Hi\r\n)" without splitting the literal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace byte_dump {

inline std::string BytesDump(std::string_view bytes) {
  const char* hex = "0123456789abcdef";
  std::string dump;
  for (char c : bytes) {
    uint8_t byte = static_cast<uint8_t>(c);
    if (byte == '\\') {
      dump += "\\\\";
    } else if (byte == '\r') {
      dump += "\\r";
    } else if (byte == '\n') {
      dump += "\\n";
    } else if (byte >= 32 && byte < 127) {
      dump += c;
    } else {
      dump += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
    }
  }
  return dump;
}

inline std::string FromDump(std::string_view dump) {
  auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string bytes;
  for (size_t i = 0; i < dump.size(); ++i) {
    if (dump[i] != '\\' || i + 1 == dump.size()) {
      bytes += dump[i];
      continue;
    }
    char kind = dump[++i];
    if (kind == 'r') {
      bytes += '\r';
    } else if (kind == 'n') {
      bytes += '\n';
    } else if (kind == 'x' && i + 2 < dump.size()) {
      bytes += static_cast<char>(hex(dump[i + 1]) * 16 + hex(dump[i + 2]));
      i += 2;
    } else {
      bytes += kind;
    }
  }
  return bytes;
}

}  // namespace byte_dump
