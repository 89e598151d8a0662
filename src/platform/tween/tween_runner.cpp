// Advancing tweens frame by frame, with callbacks that may start, stop or destroy anything.
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace tp {

namespace {

// Destruction is deferred to the end of the frame; a tween of an object already asked to go stops now.
bool Doomed(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->pendingDestroy()) return true;
  return false;
}

// The tween's object, when it may still be touched and told about.
GameObject* LiveTarget(const TweenState& t) {
  GameObject* o = t.target.get();
  return o && !Doomed(o) ? o : nullptr;
}

}  // namespace

void TweenRunner::Step() {
  ++passDepth_;
  // Tweens started by callbacks during this pass are appended; they first advance next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState* t = tweens_[i].get();  // the slot may move as the list grows; the state does not
    if (t->dead) continue;
    GameObject* o = LiveTarget(*t);
    if (!o) {
      t->dead = true;
      continue;
    }
    if (!o->activeInHierarchy()) continue;  // paused with its object, like a component
    if (o->pausedInHierarchy()) continue;   // its subtree's clock stands still
    Advance(*t, t->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void TweenRunner::Advance(TweenState& t, float dt) {
  t.elapsed += dt;
  if (!t.started) {
    if (t.elapsed + kTimeSlack < t.delay) return;
    t.started = true;
    float measure = t.track->Begin(*t.target.get());
    t.duration = t.speed ? measure / *t.speed : t.time;
    if (t.duration <= 0) t.loop = LoopType::None;  // nothing to repeat
    if (t.onStart) {
      t.onStart();
      if (t.dead || !LiveTarget(t)) return;
    }
  }

  GameObject& o = *t.target.get();
  double run = std::max(0.0, t.elapsed - t.delay);
  bool done = false;
  float u = 1;
  switch (t.loop) {
    case LoopType::None:
      done = run + kTimeSlack >= t.duration;
      if (!done) u = static_cast<float>(run / t.duration);
      break;
    case LoopType::Loop:
      u = static_cast<float>(std::fmod(run, t.duration) / t.duration);
      break;
    case LoopType::PingPong: {
      double phase = std::fmod(run, 2 * t.duration) / t.duration;
      u = static_cast<float>(phase < 1 ? phase : 2 - phase);
      break;
    }
  }
  float value = done ? t.track->Finish(o) : t.track->Apply(o, Evaluate(t.ease, u));
  Engine::MarkDirty(o);
  if (done) t.dead = true;  // before the callbacks: inside them the tween no longer counts as running

  if (t.onUpdate) {
    t.onUpdate(value);
    if (!LiveTarget(t)) return;
  }
  if (done && t.onComplete) {
    // Moved out so that the callback may stop, start or destroy anything, this tween included.
    auto complete = std::move(t.onComplete);
    t.onComplete = nullptr;
    complete();
  }
}

void TweenRunner::Stop(const GameObject* object, std::optional<TweenKind> kind) {
  if (!object) return;
  for (auto& t : tweens_)
    if (t->target.get() == object && (!kind || t->track->kind() == *kind)) {
      t->dead = true;
      t->onComplete = nullptr;  // also a tween finishing right now, stopped from its own onUpdate
    }
  if (passDepth_ == 0) Compact();
}

bool TweenRunner::Stop(TweenId id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->dead) {
      t->dead = true;
      t->onComplete = nullptr;
      if (passDepth_ == 0) Compact();
      return true;
    }
  return false;
}

int TweenRunner::Count(const GameObject* object, std::optional<TweenKind> kind) const {
  if (!object) return 0;
  int n = 0;
  for (const auto& t : tweens_)
    if (!t->dead && t->target.get() == object && (!kind || t->track->kind() == *kind)) ++n;
  return n;
}

void TweenRunner::Compact() {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead; }),
                tweens_.end());
}

}  // namespace tp
