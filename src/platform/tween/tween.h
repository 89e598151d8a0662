// Tween: timed changes of an object's position, scale, rotation or of a plain number, owned by the object.
#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_args.h"

namespace tp {

// Usage: Tween::MoveTo(tile, {.position = centre, .time = 0.03f, .isLocal = true, .onComplete = [..] {..}});
//
// Ownership. A tween belongs to its object: it is dropped, without callbacks, once the object is destroyed
// or asked to be (Destroy on it or an ancestor), and it does not advance while the object is inactive or its
// subtree is paused (GameObject::Pause).
// Several tweens may run on one object at once, also of the same kind: a second MoveTo runs alongside the
// first and, being later in the frame, wins; callers that want to replace a tween call Stop(obj) first.
//
// Timing (under the fixed 1/60 s step). Tweens advance once per frame after Update (FramePhase::AfterUpdate),
// by Time::deltaTime(), or Time::unscaledDeltaTime() with ignoreTimeScale. A tween requested before a frame's
// AfterUpdate phase first advances in that frame; one requested from a tween callback, in the next.
//  - A tween of time T and delay D completes in the frame whose accumulated time since the request reaches
//    D + T: time 0.03 -> frame 2, 0.3 -> frame 18, time 0.3 with delay 0.1 -> frame 24, time 0 -> frame 1.
//    That final step lands exactly on the end value, then onComplete runs.
//  - The start value is captured when the tween starts, in the frame whose accumulated time reaches D (the
//    first frame without a delay), not at the request: a MoveBy sees where the object stands after the
//    delay. With no delay the value after k frames is start + (end - start) * ease(k * dt / T).
//  - MoveFrom and ScaleFrom set their "from" value at the request, so the object shows it during the delay.
//  - With `speed`, T = distance / speed, computed at the start (arc length along a path's curve).
//  - Looping tweens never complete; each cycle (each way of a ping-pong) takes T.
//
// Callbacks run on the main thread inside the frame and may start tweens on the same object, stop any
// tween, or destroy the object; removal is deferred to the end of the pass.
//
// Bad arguments (no object, negative or non-finite time, delay or speed, no target, an empty path, a loop
// without a duration) are refused with a logged error and an empty TweenStart; nothing changes.
class Tween {
 public:
  static TweenStart MoveTo(GameObject* object, MoveArgs args);
  static TweenStart MoveBy(GameObject* object, MoveArgs args);
  static TweenStart MoveFrom(GameObject* object, MoveArgs args);
  static TweenStart MoveAlongPath(GameObject* object, PathArgs args);
  static TweenStart ScaleTo(GameObject* object, ScaleArgs args);
  static TweenStart ScaleBy(GameObject* object, ScaleArgs args);
  static TweenStart ScaleFrom(GameObject* object, ScaleArgs args);
  static TweenStart RotateTo(GameObject* object, RotateArgs args);
  static TweenStart RotateBy(GameObject* object, RotateArgs args);
  static TweenStart ValueTo(GameObject* object, ValueArgs args);

  // Stops tweens where they are; their onComplete is not called.
  static void Stop(const GameObject* object);
  static void Stop(const GameObject* object, TweenKind kind);
  static bool Stop(TweenId id);
  // Tweens of the object that have not finished or been stopped (delayed ones included).
  static int Count(const GameObject* object);
  static int Count(const GameObject* object, TweenKind kind);

  // Adds the tween pass to `engine`. Requests install it on Engine::current() on first use, so calling this
  // is only needed to fix where the pass sits among other AfterUpdate systems.
  static void Install(Engine& engine);
};

}  // namespace tp
