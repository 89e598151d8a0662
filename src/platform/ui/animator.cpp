// Animator: clip playback, transition checks and the entered-state notice.
#include "platform/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace tp {

// Plays named clips on one object and switches between them. Each Update adds the frame's share to
// the normalized time, poses the object and then takes at most one ready transition, so a state
// entered that way first advances in the next Update. Both activation and transitions go through
// Enter, which resets the time, poses the start at once and raises the notice. Activation clears
// the triggers but leaves the bools as they were.
void Animator::AddState(const std::string& name, AnimationClip clip) {
  if (states_.empty()) first_ = name;
  states_[name] = State{std::move(clip)};
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::SetTrigger(const std::string& name) {
  if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

const std::string& Animator::currentStateName() const {
  // Until the pending entry happens, current_ is empty or still names the state from before.
  if (!needsEntry_) return current_;
  return default_.empty() ? first_ : default_;  // what activation is about to enter
}

bool Animator::isPlaying() const {
  if (needsEntry_ || !currentState_) return false;
  return currentState_->clip.loop || !posedEnd_;
}

void Animator::Play(const std::string& state) {
  // Cleared first, or the next Update would replace this state with the default one.
  needsEntry_ = false;
  Enter(state);
}

void Animator::OnEnable() {
  // Like a fresh start: the default state from its beginning, no stale triggers.
  triggers_.clear();
  needsEntry_ = true;
  // With no states yet the entry stays pending, and Update makes it once a state has been added.
  if (!states_.empty()) EnterDefault();
}

void Animator::EnterDefault() {
  needsEntry_ = false;
  Enter(default_.empty() ? first_ : default_);
}

void Animator::Enter(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) {
    Log::Warning("Animator on " + (gameObject() ? gameObject()->Path() : std::string("?")) + ": no state \"" + name +
                 "\"");
    return;
  }
  current_ = name;
  currentState_ = &it->second;  // map nodes stay put, and states are never removed
  posedEnd_ = false;
  // A clip without length starts at its end, so Pose applies the final pose at once and
  // whenFinished already holds.
  normalizedTime_ = it->second.clip.duration > 0 ? 0 : 1;
  Pose();
  // Raised last, so a listener sees the new state in place and may itself call Play.
  onStateEntered.Invoke(name);
}

void Animator::Pose() {
  if (!currentState_ || !gameObject()) return;
  const AnimationClip& clip = currentState_->clip;
  float t = normalizedTime_;
  if (clip.loop) {
    // Only the local copy is wrapped: 2.25 poses at 0.25, while normalizedTime_ keeps counting, so
    // whenFinished holds for a looping clip after its first pass.
    t = t - std::floor(t);
  } else if (t >= 1) {
    if (posedEnd_) return;  // finished: the pose is final and the screen can rest
    posedEnd_ = true;
    t = 1;
  }
  if (clip.apply) clip.apply(*gameObject(), t);
  Engine::MarkDirty();
}

const AnimatorTransition* Animator::Ready() const {
  for (const AnimatorTransition& t : transitions_) {
    if (!t.from.empty() && t.from != current_) continue;
    if (t.from.empty() && t.to == current_ && t.trigger.empty()) continue;  // would re-enter every frame
    if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
    // A bool that was never set reads as false, so a condition asking for false holds for it.
    bool bools = std::all_of(t.bools.begin(), t.bools.end(), [&](const auto& b) { return GetBool(b.first) == b.second; });
    if (!bools) continue;
    if (t.whenFinished && normalizedTime_ < 1) continue;
    // The order of adding is the priority: the first match wins.
    return &t;
  }
  return nullptr;
}

void Animator::Update() {
  if (needsEntry_) {
    if (states_.empty()) return;
    EnterDefault();
  }
  if (!currentState_) return;
  const AnimationClip& clip = currentState_->clip;
  float dt = mode_ == UpdateMode::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
  if (clip.duration > 0) normalizedTime_ += dt / clip.duration;
  else normalizedTime_ = 1;
  if (!clip.loop) normalizedTime_ = std::min(normalizedTime_, 1.0f);
  Pose();
  if (const AnimatorTransition* t = Ready()) {
    // Copied because a listener called from Enter may add transitions, which can move the vector's
    // storage while the name is still in use.
    AnimatorTransition chosen = *t;
    // Used up before Enter, so a listener that sets the same trigger again keeps it for the next
    // check.
    if (!chosen.trigger.empty()) ResetTrigger(chosen.trigger);
    Enter(chosen.to);
  }
}

}  // namespace tp
