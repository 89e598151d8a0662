// Pictures of the reward and retention pop-ups: the ruby, the gift, the video and social icons, the sample
// cross-promotion picture.
#pragma once

#include "sprite.h"

namespace artgen {

SpriteList RewardSprites();

}  // namespace artgen
