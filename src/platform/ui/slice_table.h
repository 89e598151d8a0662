// The 9-slice table of a sprite folder: slices.json maps a file name to its [left, right, bottom, top] borders.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace tp {

struct SliceTable {
  std::map<std::string, SpriteBorder> borders;  // by file name ("button_primary.png")
  std::vector<std::string> problems;            // one line per fault; the good entries are still kept
};

// Reads `text` (the contents of `fileName`, used in messages).
SliceTable ParseSliceTable(const std::string& text, const std::string& fileName);

}  // namespace tp
