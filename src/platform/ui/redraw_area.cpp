// RedrawArea: the list of enabled areas.
#include "platform/ui/redraw_area.h"

#include <algorithm>

namespace tp {

void RedrawArea::OnEnable() {
  if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void RedrawArea::OnDisable() {
  enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
  drawn_ = false;
  pending_ = false;
}

}  // namespace tp
