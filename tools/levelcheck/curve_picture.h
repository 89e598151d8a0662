// The difficulty curve as a picture: optimal moves against level number, one chart per mode, as SVG text.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/level.h"

namespace levelcheck {

struct CurvePoint {
  rules::LevelMode mode;
  int world, level;
  int optimal;  // -1: the level did not check, left out
};

std::string CurveSvg(const std::vector<CurvePoint>& points);

}  // namespace levelcheck
