// The shared pop-up motions over the tween library.
#include "retention/popup_motion.h"

#include "platform/tween/tween.h"

namespace retention {

// Starts each entry motion from a known state: the helpers treat null as nothing to do, stop the
// object's running tweens, set its position or scale, then start the new tween.
void FlyIn(tp::GameObject* panel, tp::Vec3 rest, tp::Vec2 offset, float time) {
  if (!panel) return;
  tp::Tween::Stop(panel);
  panel->SetLocalPosition(rest);
  tp::MoveArgs args{.time = time, .ease = tp::Ease::Spring, .isLocal = true};
  // MoveFrom ends where the panel stands now, hence the rest position is set first. An offset of
  // {-1000, 0} from a rest of 0 sets x to -1000 and leaves y unset.
  if (offset.x != 0) args.x = rest.x + offset.x;
  if (offset.y != 0) args.y = rest.y + offset.y;
  tp::Tween::MoveFrom(panel, std::move(args));
}

void PopUpFrom(tp::GameObject* button, float delay, float time) {
  if (!button) return;
  tp::Tween::Stop(button);
  button->SetLocalScale({1, 1, 1});
  tp::Tween::ScaleFrom(button, {.x = 0, .y = 0, .time = time, .delay = delay, .ease = tp::Ease::Spring});
}

void PopUpTo(tp::GameObject* button, float delay, float time) {
  if (!button) return;
  tp::Tween::Stop(button);
  button->SetLocalScale({0, 0, 0});
  tp::Tween::ScaleTo(button, {.scale = tp::Vec3{1, 1, 1}, .time = time, .delay = delay, .ease = tp::Ease::Spring});
}

}  // namespace retention
