// Tweens under the fixed-step clock: end values and completion frames, timing, loops, ownership, callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"

namespace tp {
namespace {

// One step of the fixed clock in seconds. The frame numbers below follow from it: a tween of t
// seconds ends on frame t * 60, rounded up to a whole frame.
constexpr float kDt = 1.0f / 60.0f;

// Each test gets its own fixture, so the absolute frame numbers in the expected event strings
// count from that test's fresh engine. `engine` has to stay declared above `o`, because members
// initialize in declaration order and `o` is created from it.
class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* o = engine.persistentRoot().CreateChild("o");
  std::vector<std::string> events;

  // The text is copied into the callback, but the frame number is read only when the callback
  // runs, so "done@18" gives the frame of the call and not of the request. The callback holds
  // `this` and must not outlive the fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
};

// For positions that pass through a parent's transform or a partial step, where rounding creeps
// in. Ends written directly are compared with EXPECT_EQ instead.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// ---- end values and completion frames ---------------------------------------------------------------------

TEST_F(TweenTest, EachKindLandsExactlyOnItsEndInTheFrameItsTimeIsReached) {
  // Shared by both ValueTo cases, which have no object property to inspect. Their callbacks and
  // checks capture it by reference, so it must be declared before the table.
  float lastValue = 0;
  using Done = std::function<void()>;
  // `start` receives the completion callback from the loop, so one piece of code times every case.
  // `frame` counts from the moment of the request, not from the engine's start.
  struct Case {
    const char* name;
    std::function<TweenStart(GameObject*, Done)> start;
    long long frame;
    std::function<void(GameObject*)> expectEnd;
  };
  const Case cases[] = {
      {"MoveTo local 0.03 s",
       [](GameObject* g, Done d) {
         // 0.03 s is 1.8 steps, so the time is first reached on step 2. The end must be exact even
         // though the clock has overshot it.
         return Tween::MoveTo(g, {.position = Vec3{10, 20, 0}, .time = 0.03f, .isLocal = true, .onComplete = d});
       },
       2, [](GameObject* g) { EXPECT_EQ(g->localPosition(), (Vec3{10, 20, 0})); }},
      {"MoveBy x 0.3 s",
       [](GameObject* g, Done d) { return Tween::MoveBy(g, {.x = 5, .time = 0.3f, .isLocal = true, .onComplete = d}); },
       18, [](GameObject* g) { EXPECT_EQ(g->localPosition(), (Vec3{6, 2, 0})); }},
      {"MoveFrom x -1000 spring 0.4 s",
       [](GameObject* g, Done d) {
         // A From tween ends where the object stood at the request, here (1, 2, 0). Only x is
         // given, so y and z keep their values.
         return Tween::MoveFrom(
             g, {.x = -1000, .time = 0.4f, .ease = Ease::Spring, .isLocal = true, .onComplete = d});
       },
       24, [](GameObject* g) { EXPECT_EQ(g->localPosition(), (Vec3{1, 2, 0})); }},
      {"ScaleTo 0.5 s",
       [](GameObject* g, Done d) { return Tween::ScaleTo(g, {.scale = Vec3{2, 3, 1}, .time = 0.5f, .onComplete = d}); },
       30, [](GameObject* g) { EXPECT_EQ(g->localScale(), (Vec3{2, 3, 1})); }},
      {"ScaleFrom x 0 y 0 spring 0.5 s",
       [](GameObject* g, Done d) {
         // Spring swings past its end on the way, so the exact (1, 1, 1) afterwards shows that the
         // last step writes the end value itself.
         return Tween::ScaleFrom(g, {.x = 0, .y = 0, .time = 0.5f, .ease = Ease::Spring, .onComplete = d});
       },
       30, [](GameObject* g) { EXPECT_EQ(g->localScale(), (Vec3{1, 1, 1})); }},
      {"ScaleBy x 2 ease-out-back 0.2 s",
       [](GameObject* g, Done d) {
         // ScaleBy multiplies: x goes from 1 to 1 * 2 = 2, where adding would give 3. The axes
         // left out stay at 1.
         return Tween::ScaleBy(g, {.x = 2, .time = 0.2f, .ease = Ease::EaseOutBack, .onComplete = d});
       },
       12, [](GameObject* g) { EXPECT_EQ(g->localScale(), (Vec3{2, 1, 1})); }},
      {"RotateBy 90 1 s",
       [](GameObject* g, Done d) { return Tween::RotateBy(g, {.degrees = 90, .time = 1, .onComplete = d}); }, 60,
       [](GameObject* g) { EXPECT_EQ(g->localRotation(), 90.0f); }},
      {"ValueTo time 0",
       [&](GameObject* g, Done d) {
         // A zero time still waits for the next step: the single update delivers 1, and completion
         // comes on frame 1, not inside the call.
         return Tween::ValueTo(g, {.from = 0.3f, .to = 1, .time = 0,
                                   .onUpdate = [&](float v) { lastValue = v; }, .onComplete = d});
       },
       1, [&](GameObject*) { EXPECT_EQ(lastValue, 1.0f); }},
      {"ValueTo ignoring time scale 0.3 s",
       [&](GameObject* g, Done d) {
         return Tween::ValueTo(g, {.from = 1, .to = 0, .time = 0.3f, .ignoreTimeScale = true,
                                   .onUpdate = [&](float v) { lastValue = v; }, .onComplete = d});
       },
       18, [&](GameObject*) { EXPECT_EQ(lastValue, 0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = engine.persistentRoot().CreateChild(c.name);
    // A start away from the origin separates relative from absolute moves: MoveBy x 5 must end at
    // 6, and y must still be 2.
    g->SetLocalPosition({1, 2, 0});
    // All cases share one engine and its frame count keeps growing, so completion is measured
    // relative to this frame.
    long long begin = Time::frameCount();
    // Stays at -1 if the tween never completes, which no expected frame matches.
    long long doneAt = -1;
    ASSERT_TRUE(c.start(g, [&] { doneAt = Time::frameCount() - begin; }));
    // The five extra frames let a late completion show up with its real frame number, and reveal
    // anything that still writes to the object after the end.
    engine.StepFrames(static_cast<int>(c.frame) + 5);
    EXPECT_EQ(doneAt, c.frame);
    c.expectEnd(g);
    EXPECT_EQ(Tween::Count(g), 0);
  }
}

// Without `isLocal` the target is a canvas point, which the tween must convert into the parent's
// space. With the parent at x 100 and scale 2, canvas (50, 50) is local ((50 - 100) / 2, 50 / 2) =
// (-25, 25).
TEST_F(TweenTest, CanvasSpaceMoveUnderAnOffsetScaledParentEndsOnTheCanvasPoint) {
  GameObject* parent = engine.persistentRoot().CreateChild("parent");
  parent->SetLocalPosition({100, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  GameObject* child = parent->CreateChild("child");
  Tween::MoveTo(child, {.position = Vec3{50, 50, 0}, .time = 0.1f});
  engine.StepFrames(6);
  ExpectNear(child->position(), {50, 50, 0});
  ExpectNear(child->localPosition(), {-25, 25, 0});
}

// Half a second is 30 steps, so after frame k the value should be 10 * Evaluate(ease, k / 30). For
// Linear at k = 15 that is 5.
TEST_F(TweenTest, ValueAfterEachFrameIsTheEasedShareOfElapsedTime) {
  for (Ease ease : {Ease::Linear, Ease::EaseOutQuad, Ease::EaseInBack, Ease::Spring, Ease::EaseOutExpo}) {
    SCOPED_TRACE(EaseName(ease));
    std::vector<float> values;
    Tween::ValueTo(o, {.from = 0, .to = 10, .time = 0.5f, .ease = ease,
                       .onUpdate = [&](float v) { values.push_back(v); }});
    // Five frames more than the tween needs: a size of exactly 30 then also proves that no update
    // follows the last one.
    engine.StepFrames(35);
    ASSERT_EQ(values.size(), 30u);
    // values[k - 1] belongs to frame k because the first update already has one step of time
    // behind it. Frame 30 is left out here, since the end value has to match exactly and is
    // checked below.
    for (int k = 1; k < 30; ++k) EXPECT_NEAR(values[k - 1], 10 * Evaluate(ease, k / 30.0f), 1e-4f) << "frame " << k;
    EXPECT_EQ(values.back(), 10.0f);
  }
}

// ---- delay, time scale, activity ----------------------------------------------------------------------------

TEST_F(TweenTest, DelayedTweenCapturesItsStartWhenTheDelayEnds) {
  o->SetLocalPosition({0, 0, 0});
  // The delay takes 6 frames and the run 12, hence start@6 and done@18.
  Tween::MoveBy(o, {.x = 10, .time = 0.2f, .delay = 0.1f, .ease = Ease::Linear, .isLocal = true,
                    .onStart = Note("start"), .onComplete = Note("done")});
  engine.StepFrames(3);
  o->SetLocalPosition({100, 0, 0});  // moved by someone else during the delay
  engine.StepFrames(2);
  EXPECT_EQ(o->localPosition().x, 100.0f) << "nothing applied during the delay";
  engine.StepFrames(7);  // frame 12: 6 frames into the 12-frame run
  // Half of the run is done, so half of the 10 units is added to the 100 found when the delay
  // ended. A start captured at the request would give 5.
  EXPECT_NEAR(o->localPosition().x, 105.0f, 1e-3f);
  engine.StepFrames(10);
  EXPECT_EQ(o->localPosition(), (Vec3{110, 0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"start@6", "done@18"}));
}

// The from value is written during the call itself, before any step, so the object is not seen at
// its final place while it waits. Completion is delay plus time: 36 + 30 = 66 frames for the scale
// and 12 + 24 = 36 for the move.
TEST_F(TweenTest, FromVariantsShowTheirFromValueDuringTheDelay) {
  o->SetLocalPosition({0, 50, 0});
  Tween::ScaleFrom(o, {.x = 0, .y = 0, .time = 0.5f, .delay = 0.6f, .ease = Ease::Spring, .onComplete = Note("scale")});
  Tween::MoveFrom(o, {.y = 1000, .time = 0.4f, .delay = 0.2f, .isLocal = true, .onComplete = Note("move")});
  // Only x and y were given, so z keeps its scale of 1.
  EXPECT_EQ(o->localScale(), (Vec3{0, 0, 1}));
  EXPECT_EQ(o->localPosition(), (Vec3{0, 1000, 0}));
  // Frame 30 is still inside the scale's 36-frame delay, while the move is already running.
  engine.StepFrames(30);
  EXPECT_EQ(o->localScale(), (Vec3{0, 0, 1}));
  engine.StepFrames(40);
  EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(o->localPosition(), (Vec3{0, 50, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"move@36", "scale@66"}));
}

// Both tweens ask for the same 18 frames of time. With the scale at 0 only the one that ignores it
// gathers any, and the other must neither move nor complete.
TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  Time::SetTimeScale(0);
  GameObject* unscaled = engine.persistentRoot().CreateChild("unscaled");
  Tween::MoveTo(o, {.x = 10, .time = 0.3f, .isLocal = true, .onComplete = Note("scaled")});
  Tween::MoveTo(unscaled, {.x = 10, .time = 0.3f, .ignoreTimeScale = true, .isLocal = true,
                           .onComplete = Note("unscaled")});
  engine.StepFrames(30);
  EXPECT_EQ(o->localPosition().x, 0.0f);
  EXPECT_EQ(unscaled->localPosition().x, 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"unscaled@18"}));
  Time::SetTimeScale(1);
  // The frozen tween has used up none of its time, so it needs its full 18 frames from here.
  engine.StepFrames(18);
  EXPECT_EQ(o->localPosition().x, 10.0f);
}

// Switching off the parent is enough to hold the child's tween. Ten of 30 frames bring x to 10,
// the 50 inactive frames count for nothing, and the last 20 finish it on frame 10 + 50 + 20 = 80.
TEST_F(TweenTest, TweenOfAnInactiveObjectWaitsForIt) {
  GameObject* parent = engine.persistentRoot().CreateChild("parent");
  GameObject* child = parent->CreateChild("child");
  Tween::MoveTo(child, {.x = 30, .time = 0.5f, .ease = Ease::Linear, .isLocal = true, .onComplete = Note("done")});
  engine.StepFrames(10);
  parent->SetActive(false);
  engine.StepFrames(50);
  EXPECT_NEAR(child->localPosition().x, 10.0f, 1e-3f);
  EXPECT_TRUE(events.empty());
  parent->SetActive(true);
  engine.StepFrames(20);
  EXPECT_EQ(events, (std::vector<std::string>{"done@80"}));
}

TEST_F(TweenTest, PausedSubtreeHoldsItsTweensUntilEveryPauseIsResumed) {
  GameObject* board = engine.persistentRoot().CreateChild("board");
  GameObject* ball = board->CreateChild("ball");
  Tween::MoveTo(ball, {.x = 30, .time = 0.5f, .ease = Ease::Linear, .isLocal = true, .onComplete = Note("ball")});
  // A control outside the board: it must finish on frame 30 as if nothing had been paused.
  Tween::MoveTo(o, {.x = 30, .time = 0.5f, .ease = Ease::Linear, .isLocal = true, .onComplete = Note("outside")});
  engine.StepFrames(10);
  board->Pause();
  board->Pause();  // pauses nest
  engine.StepFrames(50);
  EXPECT_NEAR(ball->localPosition().x, 10.0f, 1e-3f) << "held where it was";
  EXPECT_EQ(events, (std::vector<std::string>{"outside@30"})) << "only the paused subtree stands still";
  // Undoes one of the two pauses. The tween stays held until the count of resumes matches the
  // count of pauses.
  board->Resume();
  engine.StepFrames(10);
  EXPECT_NEAR(ball->localPosition().x, 10.0f, 1e-3f) << "one pause is still on";
  board->Resume();
  // The ball had played 10 of its 30 frames and was held for 50 + 10, so it ends on frame 10 + 60
  // + 20 = 90.
  engine.StepFrames(20);
  EXPECT_EQ(events, (std::vector<std::string>{"outside@30", "ball@90"})) << "the 20 frames it had left";
}

// ---- loops ---------------------------------------------------------------------------------------------------

TEST_F(TweenTest, LoopRestartsAndPingPongSwingsForEver) {
  struct Case {
    LoopType loop;
    int frame;
    float expected;  // share of the way from start to end after `frame` frames (0.5 s cycles)
  };
  // One cycle is 30 frames. Loop at frame 50 is 20 frames into its second cycle, so 20 / 30 = 2/3;
  // ping-pong at frame 50 is 20 frames into the way back, so 1 - 20/30 = 1/3, and at 60 it is back
  // at the start.
  const Case cases[] = {
      {LoopType::Loop, 15, 0.5f},     {LoopType::Loop, 20, 2 / 3.0f},     {LoopType::Loop, 45, 0.5f},
      {LoopType::Loop, 50, 2 / 3.0f}, {LoopType::PingPong, 15, 0.5f},     {LoopType::PingPong, 30, 1.0f},
      {LoopType::PingPong, 50, 1 / 3.0f}, {LoopType::PingPong, 60, 0.0f}, {LoopType::PingPong, 75, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.loop == LoopType::Loop ? "loop" : "ping-pong") << " frame " << c.frame);
    GameObject* g = engine.persistentRoot().CreateChild("g");
    g->SetLocalPosition({100, 0, 0});
    bool completed = false;
    // A MoveBy loop repeats from where it first started; it must not creep along.
    Tween::MoveBy(g, {.x = 10, .time = 0.5f, .ease = Ease::Linear, .loop = c.loop, .isLocal = true,
                      .onComplete = [&] { completed = true; }});
    engine.StepFrames(c.frame);
    // At frame 45 a loop must read 105. If each cycle began where the last one ended, it would
    // read 115.
    EXPECT_NEAR(g->localPosition().x, 100 + 10 * c.expected, 1e-3f);
    // A looping tween has no end of its own, so it never reports completion and goes on counting
    // as running.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::Count(g), 1);
    // Nothing else would end the loop, and its callback refers to this round's `completed`, so it
    // must not run on into the next round.
    Tween::Stop(g);
  }
}

// ---- paths ---------------------------------------------------------------------------------------------------

TEST_F(TweenTest, PathBySpeedMovesAtConstantSpeedThroughEveryPointAndEndsOnTheLast) {
  // Unevenly spaced points (20 units, then hundreds) with sharp and gentle bends.
  const std::vector<Vec3> path{{20, 0, 0}, {220, 160, 0}, {240, 420, 0}, {640, 440, 0}};
  o->SetLocalPosition({0, 0, 0});
  // Seeded with the start position, so that trail[i] is the place after frame i and neighbouring
  // entries are one frame apart.
  std::vector<Vec3> trail{o->localPosition()};
  long long doneAt = -1;
  Tween::MoveAlongPath(o, {.path = path, .speed = 500, .ease = Ease::Linear, .isLocal = true,
                           .onUpdate = [&] { trail.push_back(o->localPosition()); },
                           .onComplete = [&] { doneAt = Time::frameCount(); }});
  // Far more than needed: the straight lines between the points add up to about 937 units, some
  // 113 frames at this speed, and the curve is only a little longer.
  engine.StepFrames(400);
  // Stops the test if the path never finished. Together with the size check below it guarantees at
  // least two trail entries, which the indexing further down relies on.
  ASSERT_GT(doneAt, 0);
  EXPECT_EQ(o->localPosition(), path.back());
  // One update per frame, the final frame included, plus the seeded start.
  ASSERT_EQ(static_cast<long long>(trail.size()), doneAt + 1);

  // 500 units per second over 60 steps is about 8.33 units a frame.
  const float perFrame = 500 * kDt;
  float travelled = 0;
  for (size_t i = 1; i + 1 < trail.size(); ++i) {  // the last step is whatever distance was left
    float step = Vec3::Distance(trail[i - 1], trail[i]);
    // The distance is a straight line between two places on a curve, so in bends it falls slightly
    // short of the arc travelled. The 2 percent allows for that.
    EXPECT_NEAR(step, perFrame, perFrame * 0.02f) << "frame " << i;
    travelled += step;
  }
  float last = Vec3::Distance(trail[trail.size() - 2], trail.back());
  EXPECT_LE(last, perFrame * 1.02f);
  // Duration is arc length / speed: the run takes as many frames as the curve's length needs.
  EXPECT_EQ(doneAt, static_cast<long long>(std::ceil((travelled + last) / perFrame - 1e-3)));

  // The samples are about 8.33 units apart along the curve, so a point the curve passes through
  // lies at most half of that, about 4.17, from the nearest sample. The 0.1 is slack.
  for (Vec3 p : path) {
    float nearest = std::numeric_limits<float>::max();
    for (Vec3 q : trail) nearest = std::min(nearest, Vec3::Distance(p, q));
    EXPECT_LE(nearest, perFrame / 2 + 0.1f) << "passes through (" << p.x << ", " << p.y << ")";
  }
}

// The layer's offset tells the two spaces apart: read as local coordinates, the last point would
// land at canvas (-100, 600) instead of (100, 300).
TEST_F(TweenTest, PathByTimeInCanvasSpaceEndsOnItsLastPoint) {
  GameObject* layer = engine.persistentRoot().CreateChild("layer");
  layer->SetLocalPosition({-200, 300, 0});
  GameObject* star = layer->CreateChild("star");
  star->SetPosition({0, 0, 0});
  const std::vector<Vec3> path{{0, 0, 0}, {-50, 150, 0}, {100, 300, 0}};
  long long doneAt = -1;
  Tween::MoveAlongPath(star, {.path = path, .time = 0.7f, .onComplete = [&] { doneAt = Time::frameCount(); }});
  // Half of the 42 frames that 0.7 s takes. The star must have left the first point by now, so a
  // jump straight to the end on completion is not the only thing that could pass.
  engine.StepFrames(21);
  EXPECT_GT(Vec3::Distance(star->position(), path.front()), 1.0f);
  engine.StepFrames(30);
  EXPECT_EQ(doneAt, 42);
  ExpectNear(star->position(), path.back());
}

// ---- ownership and stopping --------------------------------------------------------------------------------

TEST_F(TweenTest, StopLeavesTheObjectWhereItIsAndSkipsCompletion) {
  // The returned start is kept because its `id` names this one tween, which is used below to stop
  // it a second time.
  auto scale = Tween::ScaleTo(o, {.scale = Vec3{2, 2, 2}, .time = 0.5f, .onComplete = Note("scale")});
  Tween::MoveTo(o, {.x = 60, .time = 1, .ease = Ease::Linear, .isLocal = true, .onComplete = Note("move")});
  Tween::ValueTo(o, {.time = 1, .onComplete = Note("value")});
  EXPECT_EQ(Tween::Count(o), 3);
  engine.StepFrames(10);

  // Stops by kind, so the move and the value tween of the same object keep running.
  Tween::Stop(o, TweenKind::Scale);
  EXPECT_FALSE(Tween::Stop(scale.id)) << "already stopped";
  EXPECT_EQ(Tween::Count(o), 2);
  EXPECT_EQ(Tween::Count(o, TweenKind::Move), 1);
  // The scale has to stay at this partly finished value: stopping neither jumps to the end nor
  // goes back to the start.
  Vec3 scaleAtStop = o->localScale();
  engine.StepFrames(10);
  EXPECT_EQ(o->localScale(), scaleAtStop);

  Tween::Stop(o);
  EXPECT_EQ(Tween::Count(o), 0);
  // Long enough for both stopped tweens to have completed, had they still been running.
  engine.StepFrames(100);
  // 60 units in 60 frames is one unit a frame, and the move was stopped after 20 frames.
  EXPECT_NEAR(o->localPosition().x, 20.0f, 1e-3f);
  EXPECT_TRUE(events.empty());
}

// Both tweens write x every frame, and the one started later writes last. It therefore decides the
// position up to its end on frame 15, after which the first one's values show again.
TEST_F(TweenTest, SecondMoveRunsAlongsideTheFirstAndTheLaterOneWins) {
  Tween::MoveTo(o, {.x = 100, .time = 0.5f, .isLocal = true, .onComplete = Note("first")});
  Tween::MoveTo(o, {.x = -100, .time = 0.25f, .isLocal = true, .onComplete = Note("second")});
  engine.StepFrames(10);
  EXPECT_LT(o->localPosition().x, 0.0f);
  engine.StepFrames(30);
  EXPECT_EQ(o->localPosition().x, 100.0f) << "only the first is left writing once the second has ended";
  EXPECT_EQ(events, (std::vector<std::string>{"second@15", "first@30"}));
}

TEST_F(TweenTest, DestroyingTheObjectKillsItsTweensWithoutCallbacks) {
  struct Case {
    const char* name;
    std::function<void(Engine&, GameObject* parent, GameObject* child)> kill;
  };
  // The three ways differ in timing and reach: through Destroy on the object, through its parent,
  // and by detaching the child and freeing it on the spot.
  const Case cases[] = {
      {"Destroy the object", [](Engine&, GameObject*, GameObject* c) { Destroy(c); }},
      {"Destroy its parent", [](Engine&, GameObject* p, GameObject*) { Destroy(p); }},
      {"free it at once", [](Engine& e, GameObject*, GameObject* c) { e.DestroyNow(c->Detach()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = engine.persistentRoot().CreateChild("parent");
    // The second case destroys the parent itself, so the cleanup asks this handle whether the
    // parent still exists instead of using the raw pointer.
    Handle<GameObject> parentHandle(parent);
    GameObject* child = parent->CreateChild("child");
    int calls = 0;
    Tween::MoveTo(child, {.x = 10, .time = 0.5f, .onUpdate = [&] { ++calls; }, .onComplete = [&] { ++calls; }});
    // Still in its 6-frame delay when the object goes after 3 frames, so waiting tweens are
    // covered as well as running ones.
    Tween::ValueTo(child, {.time = 0.2f, .delay = 0.1f, .onStart = [&] { ++calls; }});
    engine.StepFrames(3);
    // The move's updates before this point are legitimate. Only calls after the kill matter.
    calls = 0;
    c.kill(engine, parent, child);
    // Outlasts both tweens, which would have ended by frames 30 and 18.
    engine.StepFrames(60);
    EXPECT_EQ(calls, 0);
    if (parentHandle) Destroy(parentHandle.get());
    engine.StepFrames(1);
  }
}

TEST_F(TweenTest, CallbacksMayStartStopOrDestroySafely) {
  // A chain: each completion starts the next move of the same object, which first advances next frame.
  std::vector<long long> chain;
  // The function hands itself on as the next completion, which is why it is a named std::function
  // captured by reference. It must live until the chain ends, and the size check ends it after
  // three rounds.
  std::function<void()> next = [&] {
    chain.push_back(Time::frameCount());
    EXPECT_EQ(Tween::Count(o), 0) << "the finished tween no longer counts";
    if (chain.size() < 3)
      Tween::MoveBy(o, {.x = 10, .time = 0.05f, .isLocal = true, .onComplete = next});
  };
  Tween::MoveBy(o, {.x = 10, .time = 0.05f, .isLocal = true, .onComplete = next});
  engine.StepFrames(20);
  // 0.05 s is 3 frames. A follow-up that also advanced in the frame it was started would finish
  // early, at 5 instead of 6.
  EXPECT_EQ(chain, (std::vector<long long>{3, 6, 9}));
  EXPECT_EQ(o->localPosition().x, 30.0f);

  // A completion that stops the object's other tweens: they end quietly.
  Tween::ValueTo(o, {.time = 0.1f, .onComplete = [&] { Tween::Stop(o); }});
  // Would complete 30 frames after the start, but the tween above stops it on frame 6 of the two.
  Tween::ValueTo(o, {.time = 0.5f, .onComplete = Note("stopped one")});
  // A completion that destroys the object, while a later tween of it finishes in the same frame.
  GameObject* doomed = engine.persistentRoot().CreateChild("doomed");
  // Both tweens of `doomed` reach their end in the same step. The first completion destroys the
  // object, so the second must stay silent although its time is up.
  Tween::ValueTo(doomed, {.time = 0.1f, .onComplete = [&] { Destroy(doomed); }});
  Tween::ScaleTo(doomed, {.x = 3, .time = 0.1f, .onComplete = Note("after destroy")});
  // A tween whose final update destroys its object at once.
  GameObject* freed = engine.persistentRoot().CreateChild("freed");
  // With time 0 the first update is also the last. The object is gone when that update returns, so
  // completion must not follow.
  Tween::MoveTo(freed, {.x = 5, .time = 0,
                        .onUpdate = [&] { engine.DestroyNow(freed->Detach()); },
                        .onComplete = Note("freed")});
  // Stopped from its own start, or from its own final update: no further callbacks.
  GameObject* quitter = engine.persistentRoot().CreateChild("quitter");
  // Stopping in `onStart` has to take effect before the first write: the scale is checked below to
  // be still 1.
  Tween::ScaleTo(quitter, {.x = 2, .time = 0.1f, .delay = 0.1f, .onStart = [&] { Tween::Stop(quitter); },
                           .onUpdate = Note("update after stop"), .onComplete = Note("quitter")});
  GameObject* lastMinute = engine.persistentRoot().CreateChild("lastMinute");
  // The end value arrives exactly, so comparing with 1 picks out the final update. Completion is
  // then due in the same step and must be dropped.
  Tween::ValueTo(lastMinute, {.time = 0.2f, .onUpdate = [&](float v) { if (v == 1) Tween::Stop(lastMinute); },
                              .onComplete = Note("stopped at the end")});
  engine.StepFrames(60);
  // The one check for all the scenarios above: each callback that must not run is a Note, so a
  // single stray call leaves its name here.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Tween::Count(o), 0);
  EXPECT_EQ(quitter->localScale(), (Vec3{1, 1, 1}));
}

// ---- requests ------------------------------------------------------------------------------------------------

TEST_F(TweenTest, BadRequestsAreRefusedWithAReasonAndChangeNothing) {
  // NaN compares false with everything, so a plain "less than zero" test would let it through.
  // That is why it is tried as a delay, a target and a time.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<TweenStart()> request;
  };
  const Case cases[] = {
      {"no object", [] { return Tween::MoveTo(nullptr, {.x = 1}); }},
      {"negative time", [&] { return Tween::MoveTo(o, {.x = 1, .time = -1}); }},
      {"not-a-number delay", [&] { return Tween::ScaleTo(o, {.x = 2, .delay = nan}); }},
      {"zero speed", [&] { return Tween::MoveTo(o, {.x = 1, .speed = 0.0f}); }},
      {"no target", [&] { return Tween::MoveTo(o, {.time = 1}); }},
      {"not-a-number target", [&] { return Tween::MoveBy(o, {.position = Vec3{nan, 0, 0}}); }},
      {"MoveFrom with a bad time", [&] { return Tween::MoveFrom(o, {.x = -1000, .time = nan}); }},
      {"ScaleFrom with no scale", [&] { return Tween::ScaleFrom(o, {.time = 0.5f}); }},
      {"empty path", [&] { return Tween::MoveAlongPath(o, {.path = {}, .time = 1}); }},
      {"loop with time 0", [&] { return Tween::ValueTo(o, {.time = 0, .loop = LoopType::PingPong}); }},
      {"infinite value", [&] { return Tween::ValueTo(o, {.to = std::numeric_limits<float>::infinity()}); }},
  };
  // Distinct values on each axis, so any write shows. It matters most for MoveFrom, which applies
  // its from value during the call and so has to check the time before that.
  o->SetLocalPosition({1, 2, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a message from an earlier case cannot satisfy the check.
    LogCapture log;
    TweenStart result = c.request();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    // The caller and the log must get the same reason.
    EXPECT_TRUE(log.Contains(result.error));
    EXPECT_EQ(o->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(Tween::Count(o), 0);
  }
}

TEST_F(TweenTest, EveryStepMarksTheScreenDirty) {
  engine.StepFrames(1);
  // Clears whatever the first frame marked, so that the next frame shows what an idle engine does.
  Engine::TakeDirty();
  engine.StepFrames(1);
  ASSERT_FALSE(Engine::IsDirty()) << "an idle frame draws nothing";
  // The callback does nothing, so the mark has to come from the tween step itself and not from a
  // changed object.
  Tween::ValueTo(o, {.time = 0.5f, .onUpdate = [](float) {}});
  for (int i = 0; i < 30; ++i) {
    // Cleared before every step, so each of the 30 frames, the completing one included, has to set
    // the mark anew.
    Engine::TakeDirty();
    engine.StepFrames(1);
    EXPECT_TRUE(Engine::IsDirty()) << "frame " << i + 1;
  }
}

// Engines are built and torn down one after another. If tween state were tied to the first engine,
// later rounds would find leftover tweens or none that advance.
TEST(TweenEngineTest, EachNewEngineGetsItsOwnTweenPass) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Engine engine;
    GameObject* g = engine.persistentRoot().CreateChild("g");
    EXPECT_EQ(Tween::Count(g), 0);
    bool done = false;
    ASSERT_TRUE(Tween::MoveTo(g, {.x = 1, .time = 0.05f, .onComplete = [&] { done = true; }}));
    Tween::ValueTo(g, {.time = 10});  // still running when the engine goes: dropped with it
    engine.StepFrames(3);
    EXPECT_TRUE(done);
  }
  LogCapture log;
  // Belongs to no engine, so nothing could ever step its tweens. The request is refused with a
  // logged reason, and counting on such an object gives 0.
  GameObject loose("loose");
  EXPECT_FALSE(Tween::MoveTo(&loose, {.x = 1}));
  EXPECT_TRUE(log.Contains("no engine"));
  EXPECT_EQ(Tween::Count(&loose), 0);
}

}  // namespace
}  // namespace tp
