// Animator: a small state machine of named states, each playing a clip (a duration and a function that poses
// the object at a normalized time), moved between states by triggers, bools and clip ends.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace tp {

class GameObject;

struct AnimationClip {
  float duration = 1;  // seconds
  bool loop = false;
  // Poses the object at 0..1 through the clip.
  std::function<void(GameObject&, float normalizedTime)> apply;
};

struct AnimatorTransition {
  std::string from;                                  // empty: from any state
  std::string to;
  std::string trigger;                               // empty: no trigger needed
  std::vector<std::pair<std::string, bool>> bools;   // each must hold
  bool whenFinished = false;                         // only once the current clip has played through
};

class Animator : public Component {
 public:
  enum class UpdateMode { Scaled, Unscaled };

  void AddState(const std::string& name, AnimationClip clip);
  // The state entered on activation; the first state added when none is set.
  void SetDefaultState(const std::string& name) { default_ = name; }
  void AddTransition(AnimatorTransition transition);

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Jumps straight into a state, from its start.
  void Play(const std::string& state);

  const std::string& currentStateName() const;
  bool IsInState(const std::string& name) const { return currentStateName() == name; }
  // Time through the current clip; a looping clip counts on past 1 (1.5 = half way through the second time).
  float normalizedTime() const { return normalizedTime_; }
  // Whether the current clip is still changing the pose (a looping clip always is).
  bool isPlaying() const;

  void SetUpdateMode(UpdateMode mode) { mode_ = mode; }
  UpdateMode updateMode() const { return mode_; }

  Event<std::string> onStateEntered;

  void OnEnable() override;
  void Update() override;

 private:
  struct State {
    AnimationClip clip;
  };
  void EnterDefault();
  void Enter(const std::string& name);
  void Pose();
  // The first transition whose conditions hold now, or nullptr.
  const AnimatorTransition* Ready() const;

  std::map<std::string, State> states_;
  std::string default_;
  std::string first_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<std::string> triggers_;
  std::map<std::string, bool> bools_;
  UpdateMode mode_ = UpdateMode::Scaled;

  std::string current_;
  const State* currentState_ = nullptr;  // states_[current_], kept so a step looks nothing up by name
  float normalizedTime_ = 0;
  bool needsEntry_ = true;  // the default state is entered on activation
  bool posedEnd_ = false;  // a finished clip is posed at its end once, then left alone
};

}  // namespace tp
