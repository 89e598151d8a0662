// Pulse: a ping-pong (or looping) scale tween that ends at scale 1, at the end of a swing, once the player has
// been away for a while; a last, smaller breath eases it to rest.
#include "platform/ui/pulse.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/redraw_area.h"

namespace tp {
namespace {

// Sums of 1/60 s steps against multiples of a swing.
constexpr double kSlack = 1e-6;

}  // namespace

void Pulse::Play() {
  GameObject* self = gameObject();
  // The pulse redraws only the element's area, at its largest.
  auto* area = self->GetComponent<RedrawArea>();
  if (!area) area = self->AddComponent<RedrawArea>();
  area->maxScale = std::max({1.0f, peak.x, peak.y});
  Tween::Stop(self, TweenKind::Scale);
  self->SetLocalScale({1, 1, 1});
  Tween::ScaleTo(self, {.x = peak.x, .y = peak.y, .time = swingTime, .ease = ease, .loop = loop});
  phase_ = Phase::Swinging;
  swung_ = quiet_ = 0;
  settleAt_ = -1;
  again_ = false;
  // The tween first advances in this frame, whether this frame's Update has run yet or not.
  playedInFrame_ = Time::frameCount();
}

void Pulse::Stop() {
  Tween::Stop(gameObject(), TweenKind::Scale);
  phase_ = Phase::Off;
}

void Pulse::Update() {
  if (phase_ == Phase::Off) return;
  // A finger held down (a long drag) counts as the player being there, as a press does.
  const bool pressed = Input::GetAnyDown() || Input::GetMouseButton(0);
  if (phase_ == Phase::Resting) {
    if (pressed) Play();
    return;
  }
  if (phase_ == Phase::Settling) {
    if (pressed) again_ = true;
    return;
  }
  if (Time::frameCount() != playedInFrame_ && !gameObject()->pausedInHierarchy()) {
    swung_ += Time::deltaTime();
    quiet_ += Time::deltaTime();
  }
  if (pressed) {
    quiet_ = 0;
    settleAt_ = -1;
  }
  if (restAfter <= 0 || quiet_ + kSlack < restAfter) return;
  // The swing under way runs to its end at scale 1, so the pulse never stops short.
  if (settleAt_ < 0) settleAt_ = std::ceil(swung_ / Cycle() - kSlack) * Cycle();
  if (swung_ + kSlack >= settleAt_) Settle();
}

void Pulse::Settle() {
  GameObject* self = gameObject();
  Tween::Stop(self, TweenKind::Scale);
  phase_ = Phase::Settling;
  // Half the swing, there and back on the gentlest curve: the breath fades rather than stops.
  const Vec3 half{1 + (peak.x - 1) / 2, 1 + (peak.y - 1) / 2, 1};
  Tween::ScaleTo(self, {.x = half.x,
                        .y = half.y,
                        .time = swingTime,
                        .ease = Ease::EaseInOutSine,
                        .onComplete = WhileAlive(this, [](Pulse& pulse) {
                          Tween::ScaleTo(pulse.gameObject(), {.x = 1,
                                                              .y = 1,
                                                              .time = pulse.swingTime,
                                                              .ease = Ease::EaseInOutSine,
                                                              .onComplete = WhileAlive(&pulse, &Pulse::Settled)});
                        })});
}

void Pulse::Settled() {
  phase_ = Phase::Resting;
  if (again_) Play();
}

}  // namespace tp
