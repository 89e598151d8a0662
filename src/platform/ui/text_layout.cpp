// Line breaking for Text.
#include "platform/ui/text_layout.h"

#include <sstream>

namespace tp {

// Splits text at newlines, then packs words greedily into lines as wide as the measuring function
// allows. A paragraph that fits, or a maxWidth of zero or less, passes through with its spaces
// untouched. Empty text gives no lines at all.
std::vector<std::string> BreakLines(const std::string& text, float maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::stringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph, '\n')) {
    if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
      lines.push_back(paragraph);
      continue;
    }
    std::string line;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && measure(candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      if (space == std::string::npos) break;
      pos = space + 1;
    }
    lines.push_back(line);
  }
  // getline yields nothing after a final newline, so "a\n" gets its empty second line here.
  if (!text.empty() && text.back() == '\n') lines.push_back("");
  return lines;
}

}  // namespace tp
