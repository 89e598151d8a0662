#include "platform/engine/component.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace tp {

Component::~Component() {
  for (auto h : sequences_) h.destroy();
  if (Engine* e = Engine::current(); e && awoken_) e->Unregister(this);
}

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) RunEnable();
  else RunDisable();
}

void Component::RunAwake() {
  if (awoken_ || destroyed_) return;
  awoken_ = true;
  if (Engine* e = Engine::current()) e->Register(this);
  Awake();
}

void Component::RunEnable() {
  if (enableCalled_ || !enabled_ || destroyed_) return;
  enableCalled_ = true;
  if (awoken_)
    if (Engine* e = Engine::current()) e->NoteEnabled(this);
  OnEnable();
  if (!started_)
    if (Engine* e = Engine::current()) e->QueueStart(this);
}

void Component::RunDisable() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  if (awoken_)
    if (Engine* e = Engine::current()) e->NoteDisabled(this);
  OnDisable();
}

void Component::StartSequence(Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
    // An inactive owner cannot run sequences; the request is dropped as the engine would.
    h.destroy();
    return;
  }
  ++resuming_;
  bool alive = ResumeSequence(h, name());
  --resuming_;
  if (alive && !stopRequested_) {
    sequences_.push_back(h);
    if (awoken_)
      if (Engine* e = Engine::current()) e->NoteSequences(this);
  } else {
    h.destroy();
  }
  if (stopRequested_ && resuming_ == 0) StopAllSequences();
}

void Component::StopAllSequences() {
  if (resuming_ > 0) {
    // A sequence of ours is running right now: tear down once it suspends.
    stopRequested_ = true;
    return;
  }
  stopRequested_ = false;
  auto pending = std::move(sequences_);
  sequences_.clear();
  for (auto h : pending) h.destroy();
}

void Component::HoldSequences() {
  // The waits of a paused owner lengthen by the frame they missed, so they end as far after the pause as they
  // had left before it.
  for (Sequence::Handle h : sequences_) {
    if (!h) continue;
    WaitCondition& wait = h.promise().wait;
    if (wait.kind == WaitCondition::Kind::GameTime) wait.until += Time::deltaTime();
    if (wait.kind == WaitCondition::Kind::UnscaledTime) wait.until += Time::unscaledDeltaTime();
  }
}

void Component::StepSequences() {
  if (sequences_.empty()) return;
  if (gameObject_ && gameObject_->pausedInHierarchy()) {
    HoldSequences();
    return;
  }
  // New sequences started while stepping are appended and first resumed next frame.
  size_t count = sequences_.size();
  for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
    Sequence::Handle h = sequences_[i];
    if (!h || !h.promise().wait.Ready()) continue;
    ++resuming_;
    bool alive = ResumeSequence(h, name());
    --resuming_;
    if (stopRequested_) break;
    if (!alive) {
      h.destroy();
      sequences_[i] = nullptr;
    }
  }
  if (stopRequested_) {
    StopAllSequences();
    return;
  }
  sequences_.erase(std::remove(sequences_.begin(), sequences_.end(), nullptr), sequences_.end());
}

}  // namespace tp
