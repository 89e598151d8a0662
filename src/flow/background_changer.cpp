/*
 * Picks one sprite when the component starts, using the current level's threshold index as the
 * sprite index, so both lists must run in parallel.
 */
#include "flow/background_changer.h"

#include "flow/level_controller.h"
#include "platform/ui/image.h"

namespace flow {

// With thresholds 0, 10 and 20, level 15 gives index 1.
int BackgroundChanger::PictureIndex(const std::vector<int>& levelIndexes, int level) {
  int index = 0;
  for (size_t i = 0; i < levelIndexes.size(); ++i)
    if (levelIndexes[i] <= level) index = static_cast<int>(i);
  return index;
}

void BackgroundChanger::Start() {
  int index = PictureIndex(levelIndexes, LevelController::GetCurrentLevel());
  if (image && index < static_cast<int>(sprites.size())) image->SetSprite(sprites[static_cast<size_t>(index)]);
}

}  // namespace flow
