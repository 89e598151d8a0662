// The typed arguments of tween requests, the loop and kind enumerations, and the result of a request.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/vec.h"
#include "platform/tween/ease.h"

namespace tp {

enum class LoopType {
  None,      // runs once and completes
  Loop,      // starts over from the start value at the end of every cycle; never completes
  PingPong,  // runs to the end, then back to the start, for ever; each way takes `time`
};

// What a tween changes; Tween::Stop(obj, kind) stops only that kind.
enum class TweenKind { Move, Scale, Rotate, Value };

using TweenId = std::uint64_t;

// The answer to a request: the tween's id, or (id 0) the reason it was refused. A refused request changes
// nothing on the object.
struct TweenStart {
  TweenId id = 0;
  std::string error;
  explicit operator bool() const { return id != 0; }
};

// Every argument struct below carries the same timing and callback fields, in this order, so that
// designated initialisers read the same everywhere:
//   time             seconds (>= 0); ignored when `speed` is given
//   speed            units per second (> 0) measured between the start and end values (along the curve for a
//                    path); the duration is computed when the tween starts
//   delay            seconds before the tween starts
//   ease             the curve applied to progress
//   loop             see LoopType; a looping tween needs a positive duration
//   ignoreTimeScale  advance by unscaled time (runs while the game is paused by a time scale of 0)
//   onStart          when the tween starts, after its delay, once its start value has been captured
//   onUpdate         after every step's value has been applied
//   onComplete       after the end value has been applied; never for a stopped tween or a dead object

// Position: MoveTo goes to the target, MoveBy adds the offset to the start position, MoveFrom puts the
// object at the given position at once and moves it back to where it stood. `position` sets all three
// components; `x`, `y`, `z` set single ones (and win over `position`); components not given keep the
// object's own value (MoveTo, MoveFrom) or add nothing (MoveBy).
struct MoveArgs {
  std::optional<Vec3> position{};
  std::optional<float> x{}, y{}, z{};
  float time = 1;
  std::optional<float> speed{};
  float delay = 0;
  Ease ease = Ease::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  bool isLocal = false;  // true: the parent's frame (local position); false: canvas space
  std::function<void()> onStart{};
  std::function<void()> onUpdate{};
  std::function<void()> onComplete{};
};

// Along a smooth curve through `path` (see PathCurve), ending exactly on its last point.
struct PathArgs {
  std::vector<Vec3> path{};
  float time = 1;
  std::optional<float> speed{};
  float delay = 0;
  Ease ease = Ease::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  bool isLocal = false;  // the points are in the parent's frame (true) or in canvas space (false)
  // The curve begins where the object stands when the tween starts, so it never jumps to the first point;
  // false starts the curve at the first point (the object jumps there).
  bool startFromCurrent = true;
  std::function<void()> onStart{};
  std::function<void()> onUpdate{};
  std::function<void()> onComplete{};
};

// Local scale: ScaleTo goes to the target, ScaleBy multiplies the start scale, ScaleFrom sets the given
// scale at once and grows back to the scale the object had. Components as in MoveArgs (ScaleBy: components
// not given multiply by 1).
struct ScaleArgs {
  std::optional<Vec3> scale{};
  std::optional<float> x{}, y{}, z{};
  float time = 1;
  std::optional<float> speed{};
  float delay = 0;
  Ease ease = Ease::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  std::function<void()> onStart{};
  std::function<void()> onUpdate{};
  std::function<void()> onComplete{};
};

// Local z rotation in degrees, counter-clockwise. RotateTo turns to `degrees` literally (from 350 to 10 it
// turns back 340 degrees; ask for 370 to turn 20); RotateBy adds `degrees`.
struct RotateArgs {
  float degrees = 0;
  float time = 1;
  std::optional<float> speed{};  // degrees per second
  float delay = 0;
  Ease ease = Ease::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  std::function<void()> onStart{};
  std::function<void()> onUpdate{};
  std::function<void()> onComplete{};
};

// A number from `from` to `to`, handed to `onUpdate` at every step (opacity fades, counters). The object
// only owns the tween: it stops with the object and pauses while the object is inactive.
struct ValueArgs {
  float from = 0;
  float to = 1;
  float time = 1;
  std::optional<float> speed{};
  float delay = 0;
  Ease ease = Ease::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  std::function<void()> onStart{};
  std::function<void(float)> onUpdate{};
  std::function<void()> onComplete{};
};

}  // namespace tp
