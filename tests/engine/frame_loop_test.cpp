// The windowed frame loop on a fake wall clock: steps per presented frame, the catch-up and lag caps, one draw
// per frame that stepped, and sleeping between frames (longer on a still screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"

namespace tp {
namespace {

// Real time is what the test says it is; a sleep moves it on, as a real one would, and input arriving during
// it (the window's events) cuts it short.
class FakeWallClock : public WallClock {
 public:
  struct Arrival {
    double at;
    InputEvent event;
  };
  double now = 1000;
  std::vector<double> sleeps;
  std::vector<Arrival> arrivals;  // in time order
  double Now() override { return now; }
  void Sleep(double seconds) override {
    sleeps.push_back(seconds);
    if (!arrivals.empty() && arrivals.front().at < now + seconds) {
      now = std::max(now, arrivals.front().at);
      while (!arrivals.empty() && arrivals.front().at <= now) {
        Input::Feed(arrivals.front().event);
        arrivals.erase(arrivals.begin());
      }
      return;
    }
    now += seconds;
  }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  FrameLoopTest() {
    engine.AddSystem(FramePhase::Render, [this] {
      ++draws;
      Engine::TakeDirty();  // as a renderer does when it draws
      Engine::TakeAreaDirty();
    });
    loop.RunFrame();  // the first frame steps at once
    draws = 0;
  }
  long long steps() const { return Time::frameCount() - 1; }

  Engine engine;
  FakeWallClock clock;
  FrameLoop loop{engine, clock};
  int draws = 0;
};

TEST_F(FrameLoopTest, AStallIsCaughtUpAtMostFourStepsAFrameAndALongOneIsDropped) {
  constexpr double kStep = Time::kStep;
  struct Case {
    const char* what;
    double stall;
    std::vector<int> stepsPerFrame;  // the frames after the stall, with no further time passing
  };
  for (const Case& c : {
           Case{"an early frame", 0, {0, 0}},
           Case{"one step late", kStep, {1, 0}},
           Case{"three steps late", 3 * kStep, {3, 0}},
           Case{"ten steps late", 10 * kStep, {4, 4, 2, 0}},
           Case{"just under the lag cap", 0.24, {4, 4, 4, 2, 0}},
           Case{"a two-second stall", 2.0, {1, 0}},
       }) {
    SCOPED_TRACE(c.what);
    clock.now += kStep * 0.5;  // half a step between the cases, so every case starts with a little lag left
    loop.RunFrame();
    clock.now += kStep * 0.5;
    loop.RunFrame();
    long long before = steps();
    int drawsBefore = draws;
    clock.now += c.stall;
    std::vector<int> ran;
    int framesThatStepped = 0;
    for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
      int n = loop.RunFrame();
      ran.push_back(n);
      if (n > 0) ++framesThatStepped;
    }
    EXPECT_EQ(ran, c.stepsPerFrame);
    long long total = 0;
    for (int n : c.stepsPerFrame) total += n;
    EXPECT_EQ(steps() - before, total);
    EXPECT_EQ(draws - drawsBefore, framesThatStepped) << "one draw per frame that stepped, none for the others";
  }
}

TEST_F(FrameLoopTest, SteadyPlaySleepsEveryStepAndAStillScreenWakesOncePerFourSteps) {
  bool moving = true;
  engine.AddSystem(FramePhase::Render, [&] {
    if (moving) Engine::NotePresented();
  });
  for (bool still : {false, true}) {
    SCOPED_TRACE(still ? "a still screen" : "something moves every step");
    moving = !still;
    const double start = clock.now;
    const double gameStart = Time::unscaledTime();
    clock.sleeps.clear();
    int frames = 0;
    while (clock.now - start < 2.0) {
      loop.RunFrame();
      loop.WaitForNextStep();
      ++frames;
    }
    const double steps = FrameLoop::kMaxStepsPerFrame * Time::kStep;
    EXPECT_NEAR(Time::unscaledTime() - gameStart, clock.now - start, still ? steps : Time::kStep)
        << "game time keeps with real time";
    EXPECT_EQ(static_cast<int>(clock.sleeps.size()), frames) << "no frame spins without sleeping";
    for (size_t i = FrameLoop::kQuietSteps; i < clock.sleeps.size(); ++i)
      EXPECT_NEAR(clock.sleeps[i], still ? steps : Time::kStep, 1e-6);
  }
  // Input wakes a still loop early: it is handled at the next step, not after a batch of them.
  loop.RunFrame();
  clock.now += Time::kStep * 0.5;
  InputEvent tap;
  tap.type = InputEvent::Type::PointerDown;
  Input::Feed(tap);
  EXPECT_EQ(loop.RunFrame(), 0);
  clock.sleeps.clear();
  loop.WaitForNextStep();
  ASSERT_EQ(clock.sleeps.size(), 1u);
  EXPECT_NEAR(clock.sleeps[0], Time::kStep * 0.5, 1e-6);
  EXPECT_EQ(loop.RunFrame(), 1);
  Input::Reset();  // no event system here takes it
  // A presented frame brings back a wake-up every step.
  moving = true;
  clock.now += Time::kStep;
  EXPECT_EQ(loop.RunFrame(), 1);
  clock.sleeps.clear();
  loop.WaitForNextStep();
  ASSERT_EQ(clock.sleeps.size(), 1u);
  EXPECT_LE(clock.sleeps[0], Time::kStep + 1e-9);
}

TEST_F(FrameLoopTest, ASlowMotionThatPresentsEveryTwelfthStepWakesLittleMoreThanAStillScreen) {
  long long stepsSeen = 0;
  engine.AddSystem(FramePhase::Render, [&] {
    if (steps() / 12 != stepsSeen / 12) Engine::NotePresented();
    stepsSeen = steps();
  });
  for (int i = 0; i < 60; ++i) {  // settle into the motion's rhythm
    loop.RunFrame();
    loop.WaitForNextStep();
  }
  clock.sleeps.clear();
  const long long before = steps();
  const double start = clock.now;
  while (clock.now - start < 2.0) {
    loop.RunFrame();
    loop.WaitForNextStep();
  }
  EXPECT_NEAR(static_cast<double>(steps() - before), 120, FrameLoop::kMaxStepsPerFrame) << "game time keeps up";
  // A still screen wakes 30 times in these two seconds; each of the ten lone frames adds about one wake-up, the
  // step after it (waking every step for four steps after each, the loop would wake about 60 times).
  EXPECT_LE(clock.sleeps.size(), 45u);
}

TEST_F(FrameLoopTest, AFrameThatDrawsNothingStillSleepsTheRestOfTheStep) {
  clock.now += Time::kStep * 0.25;  // input woke the loop early
  EXPECT_EQ(loop.RunFrame(), 0);
  EXPECT_EQ(draws, 0);
  loop.WaitForNextStep();
  ASSERT_EQ(clock.sleeps.size(), 1u);
  EXPECT_NEAR(clock.sleeps[0], Time::kStep * 0.75, 1e-9);
}

TEST_F(FrameLoopTest, StepOnceRunsExactlyOneStepAtThePaceOfPlay) {
  clock.now += 3.0;  // even after a stall: a script's frame count stays exact
  long long before = steps();
  loop.StepOnce();
  EXPECT_EQ(steps() - before, 1);
  clock.sleeps.clear();
  loop.StepOnce();
  loop.StepOnce();
  EXPECT_EQ(steps() - before, 3);
  EXPECT_EQ(draws, 3);
  ASSERT_EQ(clock.sleeps.size(), 2u);
  for (double s : clock.sleeps) EXPECT_NEAR(s, Time::kStep, 1e-9);
}

TEST_F(FrameLoopTest, StepOnceOnAStillScreenWakesOncePerFourSteps) {
  for (int i = 0; i < FrameLoop::kQuietSteps; ++i) loop.StepOnce();
  clock.sleeps.clear();
  const long long before = steps();
  const double start = clock.now;
  for (int i = 0; i < 4 * FrameLoop::kMaxStepsPerFrame; ++i) loop.StepOnce();
  EXPECT_EQ(steps() - before, 4 * FrameLoop::kMaxStepsPerFrame);
  EXPECT_NEAR(clock.now - start, 4 * FrameLoop::kMaxStepsPerFrame * Time::kStep, 1e-6) << "at the pace of play";
  ASSERT_EQ(clock.sleeps.size(), 4u) << "one wake-up per batch of steps";
  for (double s : clock.sleeps) EXPECT_NEAR(s, FrameLoop::kMaxStepsPerFrame * Time::kStep, 1e-6);
}

TEST_F(FrameLoopTest, AQuickTapOnAStillScreenReachesTheGameWholeWithinAStepOfEachTouch) {
  constexpr double kStep = Time::kStep;
  std::vector<std::pair<InputEvent::Type, double>> delivered;  // what the game's step read, and when
  engine.AddSystem(FramePhase::Input, [&] {
    Input::BeginFrame([&](const InputEvent& e) { delivered.emplace_back(e.type, clock.now); });
  });
  struct Case {
    const char* what;
    double press, release;  // steps after the loop went to sleep on a still screen
  };
  for (const Case& c : {
           Case{"press and release before the next step", 0.2, 0.6},
           Case{"both within one batch, a step apart", 1.2, 2.3},
           Case{"split across a wake-up", 0.5, 4.5},
           Case{"released batches later", 2.5, 10.5},
       }) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i <= FrameLoop::kQuietSteps; ++i) {  // still: nothing presented
      loop.RunFrame();
      loop.WaitForNextStep();
    }
    loop.RunFrame();
    delivered.clear();
    const double asleep = clock.now;
    InputEvent down, up;
    down.type = InputEvent::Type::PointerDown;
    up.type = InputEvent::Type::PointerUp;
    clock.arrivals = {{asleep + c.press * kStep, down}, {asleep + c.release * kStep, up}};
    while (clock.now < asleep + (c.release + 2) * kStep) {
      loop.WaitForNextStep();
      loop.RunFrame();
    }
    ASSERT_EQ(delivered.size(), 2u) << "nothing dropped";
    EXPECT_EQ(delivered[0].first, InputEvent::Type::PointerDown);
    EXPECT_EQ(delivered[1].first, InputEvent::Type::PointerUp);
    EXPECT_LE(delivered[0].second - (asleep + c.press * kStep), kStep + 1e-9) << "the press waits no batch";
    EXPECT_LE(delivered[1].second - (asleep + c.release * kStep), kStep + 1e-9) << "nor the release";
  }
}

}  // namespace
}  // namespace tp
