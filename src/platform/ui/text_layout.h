// Line breaking for Text: explicit newlines, then greedy word wrap within a width by a measuring function.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tp {

// Width of a run of UTF-8 text, in whatever unit the caller uses.
using MeasureText = std::function<float(const std::string&)>;

// Splits at '\n' and, when maxWidth > 0, wraps at spaces so each line fits; a word wider than the limit
// gets a line of its own.
std::vector<std::string> BreakLines(const std::string& text, float maxWidth, const MeasureText& measure);

}  // namespace tp
