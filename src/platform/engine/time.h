// Frame time: scaled game time, unscaled time, delta, frame count and time scale, advanced in fixed steps.
#pragma once

namespace tp {

class Time {
 public:
  // Every engine step is this long, in a window, in the harness and in the tests alike.
  static constexpr double kStep = 1.0 / 60.0;

  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static long long frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Advances one step.
  static void Advance();
  static void Reset();

 private:
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  static inline long long frameCount_ = 0;
  static inline float timeScale_ = 1;
};

}  // namespace tp
