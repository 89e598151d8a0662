// Motion a designer attaches to an element: slide in, pop up, pulse, spin and fade, replayed at every activation.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_args.h"
#include "platform/ui/pulse.h"

// Slides the element in from one side, `defaultValue` units away, back to its resting local position.
class MoveTweenAnim : public tp::Component {
 public:
  enum class eMOVE_MODE { Up = 0, Down = 1, Left = 2, Right = 3 };

  eMOVE_MODE _moveMode = eMOVE_MODE::Up;
  float moveTime = 0.5f;
  float moveDelay = 0;
  float defaultValue = 1000;
  // (0, 0, 0) means: take the element's own local position at activation.
  tp::Vec3 _InitialPosition{};
  tp::Ease tweenType = tp::Ease::Spring;

  void OnEnable() override;
};

// Pops the element up from zero width and height to `DefaultScaleValue`.
class ScaleTweenAnim : public tp::Component {
 public:
  float AnimTime = 0.5f;
  float AnimDelay = 0;
  tp::Vec3 DefaultScaleValue{1, 1, 1};
  tp::Ease tweenType = tp::Ease::Spring;
  // Animate only the first activation while this component lives (until the scene is loaded again).
  bool IsAnimOncePerSceneActive = false;
  int Animcount = 0;

  void OnEnable() override;
};

// Pulses the element's scale between 1 and (_xx, _yy) while it is active, until the player has left the screen
// alone for `restAfter` seconds: then it eases to rest, and the player's next press starts it again.
class LoopScaleTweenAnim : public tp::Component {
 public:
  float _xx = 1.1f, _yy = 1.1f;
  float _time = 0.5f;
  float _delay = 0;
  tp::Ease _easetype = tp::Ease::Linear;
  tp::LoopType _looptype = tp::LoopType::PingPong;
  // 0 pulses for as long as the element is active.
  float restAfter = tp::Pulse::kRestAfter;

  void OnEnable() override;
  void StartAnim();

 private:
  int pending_ = 0;  // bumps at every activation, so a start scheduled by an earlier one is dropped
};

// Spins the element about its own axis at `speed` degrees per second.
class Rotateobject : public tp::Component {
 public:
  enum class Direction { clockwise = 0, anticlockwise = 1 };

  float speed = 5;
  Direction direction = Direction::clockwise;
  int directionmodifier = 1;

  void OnEnable() override;
  void Update() override;
};

// Fades the element's image (or text) from transparent in, or from opaque out, to `fadeAmount`.
class FadeEffectHandler : public tp::Component {
 public:
  enum class eFADE_MODE { FadeIn = 0, fadeOut = 1 };

  eFADE_MODE _fademode = eFADE_MODE::FadeIn;
  float fadeAmount = 0;
  float fadeTime = 0;
  float fadeDelay = 0;

  void OnEnable() override;
  void SetToDefaultValue();
  void RequestToFadeFrom(float _fd_time, float _fd_delay, float _fd_Amount);
  void OnUpdateProcess(float _value);
};
