// TileHint: one cell of the drawn solution route, with the picture of the sides it joins.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "platform/ui/image.h"

namespace puzzle {

class TileHint : public tp::Component {
 public:
  // Hint cells are drawn one unit larger than the cell so neighbours overlap without a seam.
  static constexpr float kOverlap = 1;

  float width = 0;
  tp::Vec3 position{};
  tp::Handle<tp::Image> image;
  // Direction vectors from this cell to its neighbours along the route.
  std::vector<tp::Vec3> paths;

  tp::Vec3 localPosition() const { return GetLocalPosition(position); }
  tp::Vec3 GetLocalPosition(tp::Vec3 cell) const;
  void UpdateUI();

  void Start() override;
};

}  // namespace puzzle
