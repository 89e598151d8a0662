// Easing curves: small pure functions from linear progress (0..1) to eased progress; f(0) = 0 and f(1) = 1.
#pragma once

#include <cmath>
#include <string_view>

namespace tp {

enum class Ease {
  Linear,
  Spring,        // overshoots, wobbles and settles on the end value
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseOutCubic,
  EaseInOutSine,
  EaseOutExpo,   // the default: fast start, soft landing
  EaseInBack,    // pulls back about 10% before going
  EaseOutBack,   // overshoots about 10% before settling
};

namespace ease {

inline constexpr float kPi = 3.14159265358979f;
// The classic "back" constant: a 10% overshoot.
inline constexpr float kBack = 1.70158f;

inline float Linear(float t) { return t; }

// A damped sine whose frequency rises as it settles; exactly 0 at 0 and 1 at 1.
inline float Spring(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

inline float InQuad(float t) { return t * t; }
inline float OutQuad(float t) { return t * (2 - t); }
inline float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

inline float OutCubic(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}

inline float InOutSine(float t) { return 0.5f * (1 - std::cos(kPi * t)); }

inline float OutExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

inline float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

inline float OutBack(float t) {
  float u = t - 1;
  return 1 + u * u * ((kBack + 1) * u + kBack);
}

}  // namespace ease

// The curve of `kind` at linear progress `t`.
float Evaluate(Ease kind, float t);

// The curve's name ("linear", "spring", "easeOutBack", ...), for logs and test messages.
std::string_view EaseName(Ease kind);

}  // namespace tp
