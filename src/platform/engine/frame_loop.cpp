// The windowed run loop: fixed steps from real time, with a catch-up cap and a lag cap.
#include "platform/engine/frame_loop.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"

namespace tp {
namespace {

// Sums of 1/60 drift; a step is due when the lag is within this of a whole step.
constexpr double kSlack = 1e-9;

}  // namespace

// The first frame is due at once, so the window never waits a step before its first picture.
FrameLoop::FrameLoop(Engine& engine, WallClock& clock)
    : engine_(engine), clock_(clock), last_(clock.Now()), lag_(Time::kStep) {}

void FrameLoop::Gather() {
  double now = clock_.Now();
  lag_ += now - last_;
  last_ = now;
  if (lag_ > kMaxLag) lag_ = Time::kStep;
}

void FrameLoop::NoteQuiet(long long presentsBefore, int steps) {
  if (Engine::presentCount() == presentsBefore) {
    quietSteps_ += steps;
    return;
  }
  quietLimit_ = quietSteps_ >= kLoneFrameQuiet ? 1 : kQuietSteps;
  quietSteps_ = 0;
}

int FrameLoop::RunFrame() {
  Gather();
  const long long presents = Engine::presentCount();
  int steps = 0;
  while (lag_ + kSlack >= Time::kStep && steps < kMaxStepsPerFrame) {
    engine_.Tick();
    lag_ -= Time::kStep;
    ++steps;
  }
  if (lag_ < 0) lag_ = 0;
  if (steps > 0) engine_.Render();
  NoteQuiet(presents, steps);
  return steps;
}

void FrameLoop::WaitForNextStep() {
  // Input waiting for a step, or a change to draw, is not kept waiting for a batch.
  if (Input::Pending() || Engine::IsDirty()) {
    quietSteps_ = 0;
    quietLimit_ = kQuietSteps;
  }
  const double ahead = quietSteps_ >= quietLimit_ ? kMaxStepsPerFrame * Time::kStep : Time::kStep;
  double due = ahead - lag_ - (clock_.Now() - last_);
  if (due > kSlack) clock_.Sleep(due);
}

void FrameLoop::StepOnce() {
  // Steps a still screen's wake-up already made due run straight away; waiting here would wake once per step.
  if (lag_ + kSlack < Time::kStep) WaitForNextStep();
  Gather();
  const long long presents = Engine::presentCount();
  engine_.Tick();
  lag_ = lag_ > Time::kStep ? lag_ - Time::kStep : 0;
  engine_.Render();
  NoteQuiet(presents, 1);
}

}  // namespace tp
