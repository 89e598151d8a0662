// BackgroundChanger: picks a screen's background picture by the stored current level and ascending thresholds.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/sprite.h"

namespace tp {
class Image;
}

namespace flow {

class BackgroundChanger : public tp::Component {
 public:
  tp::Image* image = nullptr;
  std::vector<tp::SpritePtr> sprites;
  std::vector<int> levelIndexes;  // ascending

  // The index of the last threshold not greater than `level`; 0 when none is.
  static int PictureIndex(const std::vector<int>& levelIndexes, int level);

  void Start() override;
};

}  // namespace flow
