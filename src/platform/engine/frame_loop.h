// The windowed run loop: real time is gathered into fixed engine steps, a stall is caught up only so far, each
// presented frame draws once, and the loop sleeps until the next step is due.
#pragma once

namespace tp {

class Engine;

// Where the loop reads real time and how it waits: the window gives the real one, tests a fake.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double Now() = 0;                // seconds on a monotonic clock
  virtual void Sleep(double seconds) = 0;  // may return early (input arrived)
};

class FrameLoop {
 public:
  // A slow machine still draws every few steps, rather than stepping ever more to catch up.
  static constexpr int kMaxStepsPerFrame = 4;
  // Further behind than this (a stall, a debugger, the app in the background) the game does not race through
  // the missed time: it takes one step and goes on from now.
  static constexpr double kMaxLag = 0.25;
  // After this many steps without a presented frame, the loop wakes once per kMaxStepsPerFrame steps (input
  // still wakes it, and is handled at the next step): a still screen, or one whose slow motion waits for a
  // visible change, costs a quarter of the wake-ups, and the same steps run.
  static constexpr int kQuietSteps = 4;
  // A frame presented after at least this many quiet steps (a slow motion whose changes wait for a visible step,
  // such as a gentle pulse) keeps the every-step wake-ups for one step only: if the next step presents too, the
  // motion is quick and the loop stays awake every step; if not, it goes back to the batches at once.
  static constexpr int kLoneFrameQuiet = 2 * kQuietSteps;

  FrameLoop(Engine& engine, WallClock& clock);

  // One presented frame: a fixed engine step for each step of real time since the last frame (at most
  // kMaxStepsPerFrame), then one draw if anything stepped. Returns the number of steps.
  int RunFrame();
  // Sleeps until the next step is due (on a still screen, until kMaxStepsPerFrame are); at once when one is due
  // already.
  void WaitForNextStep();
  // Waits until a step is due, then runs exactly one step and draws: a script run in a window keeps the pace
  // of play while its own frame count stays exact.
  void StepOnce();

  // Real time not yet stepped, in seconds.
  double lag() const { return lag_; }

 private:
  // Adds the real time since the last call to the lag, dropping a lag past kMaxLag.
  void Gather();
  // Counts the steps since a frame was last presented; `presentsBefore` is the count before them.
  void NoteQuiet(long long presentsBefore, int steps);

  Engine& engine_;
  WallClock& clock_;
  double last_;
  double lag_;
  int quietSteps_ = 0;
  int quietLimit_ = kQuietSteps;  // quiet steps before the loop wakes once per batch
};

}  // namespace tp
