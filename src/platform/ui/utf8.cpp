// UTF-8 helpers.
#include "platform/ui/utf8.h"

namespace tp::utf8 {
namespace {

// Cuts UTF-8 into code points: the lead byte gives a sequence's length, and the bytes after it
// must match the continuation pattern.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
    size_t k = 1;
    while (k < n && i + k < s.size() && Continuation(static_cast<unsigned char>(s[i + k]))) ++k;
    // A broken sequence gives up just its first byte, so E2 82 41 splits into three pieces.
    if (k != n) k = 1;
    out.push_back(s.substr(i, k));
    i += k;
  }
  return out;
}

size_t Length(const std::string& s) { return Split(s).size(); }

// Walks back over at most three continuation bytes to find the lead; 41 82 loses just the stray
// 82.
void PopBack(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && Continuation(static_cast<unsigned char>(s[i])) && s.size() - i < 4) --i;
  // Only drop a whole sequence if its lead byte says it is one.
  if (SequenceLength(static_cast<unsigned char>(s[i])) != s.size() - i) i = s.size() - 1;
  s.erase(i);
}

}  // namespace tp::utf8
