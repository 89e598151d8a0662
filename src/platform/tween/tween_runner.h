// The list of running tweens of one engine, advanced once per frame after Update.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/tween/tween_args.h"
#include "platform/tween/tween_track.h"

namespace tp {

// One running tween. Its object is held by a checked handle: once the object is gone the tween is dropped
// without a word.
struct TweenState {
  TweenId id = 0;
  Handle<GameObject> target;
  std::unique_ptr<TweenTrack> track;
  float time = 0;
  std::optional<float> speed;
  float delay = 0;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  std::function<void()> onStart;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;

  double elapsed = 0;   // seconds since the request, delay included, counted only while the object is active
  double duration = 0;  // fixed when the tween starts
  bool started = false;
  bool dead = false;  // finished or stopped; removed after the frame's pass
};

class TweenRunner {
 public:
  // Time slack when comparing accumulated frame time with a duration: far below a frame, far above the
  // rounding of summed float deltas.
  static constexpr double kTimeSlack = 1e-5;

  void Add(std::unique_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  // Advances every tween that was running when the pass began.
  void Step();

  // Stops the object's tweens (of one kind, if given) without completion.
  void Stop(const GameObject* object, std::optional<TweenKind> kind);
  bool Stop(TweenId id);
  int Count(const GameObject* object, std::optional<TweenKind> kind) const;

 private:
  void Advance(TweenState& tween, float dt);
  void Compact();

  std::vector<std::unique_ptr<TweenState>> tweens_;
  int passDepth_ = 0;  // >0 while Step runs; removal waits until it ends so callbacks can stop anything
};

}  // namespace tp
