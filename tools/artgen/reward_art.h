// Pictures of the reward and retention pop-ups: the ruby, the gift, the video and social icons, the sample
// cross-promotion pictures (the menu ad's and the more-games tiles).
#pragma once

#include "sprite.h"

namespace artgen {

SpriteList RewardSprites();

}  // namespace artgen
