// Small UTF-8 helpers for editing text one character (code point) at a time.
#pragma once

#include <string>
#include <vector>

namespace tp::utf8 {

// The characters of `s`; a malformed byte stands alone as one character.
std::vector<std::string> Split(const std::string& s);
size_t Length(const std::string& s);
// Removes the last character (nothing when empty).
void PopBack(std::string& s);

}  // namespace tp::utf8
