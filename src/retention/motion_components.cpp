// The motion components: each asks the tween library for its motion when its element becomes active.
#include "retention/motion_components.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/redraw_area.h"
#include "support/timer.h"

namespace {

bool IsZero(tp::Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

}  // namespace

void MoveTweenAnim::OnEnable() {
  tp::GameObject* self = gameObject();
  if (IsZero(_InitialPosition)) _InitialPosition = self->localPosition();
  tp::Tween::Stop(self);
  self->SetLocalPosition(_InitialPosition);
  // The slide starts `defaultValue` away from the resting place, in the element's own frame, so a nested
  // element travels the same distance as one on the canvas.
  tp::MoveArgs args{.time = moveTime, .delay = moveDelay, .ease = tweenType, .isLocal = true};
  switch (_moveMode) {
    case eMOVE_MODE::Up: args.y = _InitialPosition.y + defaultValue; break;
    case eMOVE_MODE::Down: args.y = _InitialPosition.y - defaultValue; break;
    case eMOVE_MODE::Left: args.x = _InitialPosition.x - defaultValue; break;
    case eMOVE_MODE::Right: args.x = _InitialPosition.x + defaultValue; break;
    default: return;
  }
  tp::Tween::MoveFrom(self, std::move(args));
}

void ScaleTweenAnim::OnEnable() {
  if (IsAnimOncePerSceneActive && Animcount > 0) return;
  tp::GameObject* self = gameObject();
  tp::Tween::Stop(self);
  self->SetLocalScale(DefaultScaleValue);
  tp::Tween::ScaleFrom(self, {.x = 0, .y = 0, .time = AnimTime, .delay = AnimDelay, .ease = tweenType});
  ++Animcount;
}

void LoopScaleTweenAnim::OnEnable() {
  const int ticket = ++pending_;
  // A pulse from an earlier activation waits at rest for the delay too.
  if (auto* pulse = gameObject()->GetComponent<tp::Pulse>()) pulse->Stop();
  gameObject()->SetLocalScale({1, 1, 1});
  Timer::Schedule(this, _delay, tp::WhileAlive(this, [ticket](LoopScaleTweenAnim& anim) {
                    if (anim.pending_ == ticket) anim.StartAnim();
                  }));
}

void LoopScaleTweenAnim::StartAnim() {
  tp::GameObject* self = gameObject();
  if (_looptype == tp::LoopType::None) {
    // One swing up that stays there: no pulse to rest.
    tp::Tween::Stop(self);
    self->SetLocalScale({1, 1, 1});
    tp::Tween::ScaleTo(self, {.x = _xx, .y = _yy, .time = _time, .ease = _easetype});
    return;
  }
  auto* pulse = self->GetComponent<tp::Pulse>();
  if (!pulse) pulse = self->AddComponent<tp::Pulse>();
  pulse->peak = {_xx, _yy, 1};
  pulse->swingTime = _time;
  pulse->ease = _easetype;
  pulse->loop = _looptype;
  pulse->restAfter = restAfter;
  tp::Tween::Stop(self);
  pulse->Play();
}

void Rotateobject::OnEnable() { directionmodifier = direction == Direction::clockwise ? 1 : -1; }

void Rotateobject::Update() {
  // The engine's angles turn counter-clockwise, so a clockwise spin subtracts.
  tp::GameObject* self = gameObject();
  // The spin never ends: each step redraws only where the element was and where it is.
  if (!self->GetComponent<tp::RedrawArea>()) self->AddComponent<tp::RedrawArea>();
  self->SetLocalRotation(self->localRotation() - speed * static_cast<float>(directionmodifier) * tp::Time::deltaTime());
}

void FadeEffectHandler::OnEnable() {
  tp::Tween::Stop(gameObject());
  SetToDefaultValue();
  RequestToFadeFrom(fadeTime, fadeDelay, fadeAmount);
}

void FadeEffectHandler::SetToDefaultValue() { OnUpdateProcess(_fademode == eFADE_MODE::FadeIn ? 0.0f : 1.0f); }

void FadeEffectHandler::RequestToFadeFrom(float _fd_time, float _fd_delay, float _fd_Amount) {
  tp::Tween::ValueTo(gameObject(), {.from = _fademode == eFADE_MODE::FadeIn ? 0.0f : 1.0f,
                                    .to = _fd_Amount,
                                    .time = _fd_time,
                                    .delay = _fd_delay,
                                    .ease = tp::Ease::Linear,
                                    .onUpdate = tp::WhileAlive(this, &FadeEffectHandler::OnUpdateProcess)});
}

void FadeEffectHandler::OnUpdateProcess(float _value) {
  if (auto* graphic = gameObject()->GetComponent<tp::Graphic>()) graphic->SetOpacity(_value);
}
