// The entry motions the reward pop-ups share: a panel that flies in with a spring and buttons that pop up late.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vec.h"

namespace retention {

// Puts `panel` at `rest` (local) and moves it there from `offset` away, spring-eased, over `time` seconds.
void FlyIn(tp::GameObject* panel, tp::Vec3 rest, tp::Vec2 offset, float time = 0.4f);
// Stops the button's tweens, sets scale 1 and grows it from zero width and height after `delay`.
void PopUpFrom(tp::GameObject* button, float delay, float time = 0.5f);
// Stops the button's tweens, sets scale 0 and grows it to 1 after `delay`.
void PopUpTo(tp::GameObject* button, float delay, float time = 0.5f);

}  // namespace retention
