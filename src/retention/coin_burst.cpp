// CoinBurst: each child coin flies out along its own direction, spinning a little, and fades at the end.
#include "retention/coin_burst.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace retention {

// Restarts the burst on each enable: every child goes back to the centre, small, and gets tweens
// for position, scale and opacity that run side by side. The coins are not hidden at the end; they
// stay where they landed, faded out if they have a Graphic.
void CoinBurst::OnEnable() {
  const int n = gameObject()->childCount();
  for (int i = 0; i < n; ++i) {
    tp::GameObject* coin = gameObject()->GetChild(i);
    // Tweens left from a burst cut short would otherwise pull against the new ones.
    tp::Tween::Stop(coin);
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.3f) / static_cast<float>(n);
    // Reach cycles through 0.7, 0.85 and 1 of the radius: 182, 221 and 260 at the default.
    const float reach = radius * (0.7f + 0.3f * static_cast<float>(i % 3) / 2.0f);
    coin->SetLocalPosition({0, 0, 0});
    coin->SetLocalScale({0.4f, 0.4f, 1});
    tp::Tween::MoveTo(coin, {.position = tp::Vec3{std::cos(angle) * reach, std::sin(angle) * reach, 0},
                             .time = kTime,
                             .ease = tp::Ease::EaseOutCubic,
                             .isLocal = true});
    tp::Tween::ScaleTo(coin, {.scale = tp::Vec3{1, 1, 1}, .time = kTime * 0.5f, .ease = tp::Ease::EaseOutBack});
    tp::Handle<tp::GameObject> target(coin);
    if (auto* g = coin->GetComponent<tp::Graphic>()) g->SetOpacity(1);
    // The fade waits 0.54 s and takes 0.36 s, so it ends with the flight at 0.9 s.
    tp::Tween::ValueTo(coin, {.from = 1,
                              .to = 0,
                              .time = kTime * 0.4f,
                              .delay = kTime * 0.6f,
                              .ease = tp::Ease::Linear,
                              .onUpdate = [target](float a) {
                                if (tp::GameObject* o = target.get())
                                  if (auto* g = o->GetComponent<tp::Graphic>()) g->SetOpacity(a);
                              }});
  }
}

}  // namespace retention
