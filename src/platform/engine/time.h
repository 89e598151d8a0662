// Frame time: scaled game time, unscaled time, delta, frame count, time scale; and the two clocks.
#pragma once

#include <chrono>

namespace tp {

class Time {
 public:
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static long long frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Advances one frame by a real delta (capped so a stall does not jump the game forward).
  static void Advance(double realDelta);
  static void Reset();
  static constexpr double kMaxDelta = 0.1;

 private:
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  static inline long long frameCount_ = 0;
  static inline float timeScale_ = 1;
};

// Where frame deltas come from.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NextDelta() = 0;  // seconds since the previous frame
  virtual bool IsFixedStep() const = 0;
};

class RealClock : public Clock {
 public:
  double NextDelta() override;
  bool IsFixedStep() const override { return false; }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// 1/60 s per frame, for tests and the harness: runs are repeatable and never read the wall clock.
class FixedStepClock : public Clock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  double NextDelta() override { return kStep; }
  bool IsFixedStep() const override { return true; }
};

}  // namespace tp
