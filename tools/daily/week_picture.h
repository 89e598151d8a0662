// The daily puzzle's week as a picture: for each weekday the spread of the optimal moves over many dates
// against the depth the curve asks for.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/daily/daily_curve.h"

namespace daily_tool {

struct DayResult {
  rules::Weekday weekday;
  int optimal;
};

// An SVG document; `span` names the dates, e.g. "364 dates from 2027-01-04".
std::string WeekSvg(const std::vector<DayResult>& results, const std::string& span);

}  // namespace daily_tool
