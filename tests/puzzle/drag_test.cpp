// Tile dragging: direction choice and ties, the fifth-of-a-cell threshold, release speed, immovable tiles,
// blocked targets, a cell another slide is entering, and a drag through the real event system.
#include "board_fixture.h"

#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "common/param_names.h"

using rules::LevelPtr;
using puzzle::Tile;

namespace puzzle_test {
namespace {

// A Normal piece in the middle of an otherwise empty 3x3 board, the Start and Goal in two corners.
LevelPtr MiddleLevel() {
  // Drags tiles on small boards and compares where a tile is drawn, which cell holds it and what
  // the session recorded. Offsets are world units, 100 board units to one, and a cell is 220 board
  // units wide, so 0.44 is the slide threshold. Rows are written top first while y counts up from
  // the bottom, which puts the Goal here at (0,2) and the Start at (0,0). A slide begins during
  // DragTo or EndDrag but ends only once the test steps the engine, so the order of those calls
  // matters.
  return MakeLevel(3, {{T(Goal, {D}), Empty(), Empty()},
                       {Empty(), T(Normal, {L, R}), Empty()},
                       {T(Start, {U}), Empty(), Empty()}});
}

// Each offset stays under the threshold, the largest part being 0.2 or 20 board units against 44,
// so the tile picks a direction without sliding away.
struct DirectionCase {
  tp::Vec2 offset;  // world units
  tp::Vec3 expected;
};

class DragDirectionTest : public BoardTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DragDirectionTest, LargerAxisWinsAndTiesAreVertical) {
  Load(MiddleLevel());
  Tile* t = At(1, 1);
  BeginDrag(t);
  DragTo(t, GetParam().offset);
  EXPECT_EQ(t->moveDirect, GetParam().expected);
}

// The last three cases are the ties: equal sizes choose the vertical axis and the sign of y alone
// gives up or down, so (0.15, -0.15) expects down.
INSTANTIATE_TEST_SUITE_P(Directions, DragDirectionTest,
                         ::testing::Values(DirectionCase{{0.2f, 0.1f}, {1, 0, 0}}, DirectionCase{{-0.2f, 0.1f}, {-1, 0, 0}},
                                           DirectionCase{{0.1f, 0.2f}, {0, 1, 0}}, DirectionCase{{0.1f, -0.2f}, {0, -1, 0}},
                                           DirectionCase{{0.15f, 0.15f}, {0, 1, 0}},
                                           DirectionCase{{-0.15f, -0.15f}, {0, -1, 0}},
                                           DirectionCase{{0.15f, -0.15f}, {0, -1, 0}}),
    [](const auto& info) {
      const tp::Vec3 e = info.param.expected;
      const char* way = e.x > 0 ? "right" : e.x < 0 ? "left" : e.y > 0 ? "up" : "down";
      return std::string(way) + "_" + std::to_string(info.index);
    });

TEST_F(BoardTest, FollowsBelowTheThresholdAndSlidesPastIt) {
  Load(MiddleLevel());
  Tile* t = At(1, 1);
  const float fifth = W() / 5;  // 44 board units
  BeginDrag(t);
  DragTo(t, {(fifth - 1) / 100, 0});
  EXPECT_TRUE(t->dragging);
  // t->localPosition() is the tile's place on its cell and stays put; the game object's position
  // is what moves, here 43 units to the right.
  EXPECT_NEAR(t->gameObject()->localPosition().x, t->localPosition().x + fifth - 1, 1e-3) << "follows the finger";
  EXPECT_EQ(board_->session()->Moves().size(), 0u);

  // 45 units is just past 44; the upward part of 5 units is smaller and must not change the axis.
  DragTo(t, {(fifth + 1) / 100, 0.05f});
  EXPECT_FALSE(t->dragging) << "the slide has begun";
  engine_->StepFrames(2);  // a 0.03 s slide
  EXPECT_EQ(At(2, 1), t);
  EXPECT_EQ(At(1, 1), nullptr);
  EXPECT_EQ(t->gameObject()->localPosition(), t->GetLocalPosition({2, 1, 0}));
  EXPECT_EQ(board_->currentMove(), 1);
  EXPECT_EQ(board_->currentMoveText->text(), "1");
  EndDrag(t, {0.5f, 0});
  engine_->StepFrames(3);
  EXPECT_EQ(board_->session()->Moves().size(), 1u) << "the release after a slide does nothing more";
}

TEST_F(BoardTest, OnlyNormalTilesMoveAndOnlyIntoFreeCells) {
  Load(MakeLevel(3, {{T(Goal, {D}), T(Fixed, {L, R}), T(Normal, {U, D})},
                     {T(Normal, {L, R}), Empty(), T(Normal, {L, R})},
                     {T(Start, {U}), T(Normal, {U, D}), Empty()}}));
  // Each offset is 60 units, past the threshold, so a tile that was allowed to move would slide.
  // The Fixed tile has an empty cell below it, so only its type can hold it back.
  struct Try {
    int x, y;
    tp::Vec2 offset;
  } tries[] = {
      {0, 0, {0.6f, 0}},   // Start
      {0, 2, {0, -0.6f}},  // Goal
      {1, 2, {0, -0.6f}},  // Fixed, toward the free centre
      {0, 1, {-0.6f, 0}},  // off the board
      {0, 1, {0, 0.6f}},   // onto the Goal
      {2, 2, {-0.6f, 0}},  // onto the Fixed tile
  };
  for (const Try& tr : tries) {
    Tile* t = At(tr.x, tr.y);
    const tp::Vec3 home = t->gameObject()->localPosition();
    BeginDrag(t);
    DragTo(t, tr.offset);
    // Checked before the release, because a spring back would hide a tile that had followed the
    // finger.
    EXPECT_EQ(t->gameObject()->localPosition(), home) << "tile " << tr.x << "," << tr.y << " must not follow";
    EndDrag(t, tr.offset);
    engine_->StepFrames(3);
    EXPECT_EQ(At(tr.x, tr.y), t);
  }
  EXPECT_EQ(board_->currentMove(), 0);
  Swipe(2, 1, L);  // into the free centre
  EXPECT_NE(At(1, 1), nullptr);
  EXPECT_EQ(board_->currentMove(), 1);
}

// The distances come to 20, 22.5, 27.5 and 25 units, all under 44, so the release decides and not
// the drag.
struct ReleaseCase {
  float speed;  // board units per second at release
  int heldFrames;
  bool slides;
};

class ReleaseSpeedTest : public BoardTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseSpeedTest, SlowReleaseSpringsBackFastReleaseSlides) {
  Load(MiddleLevel());
  Tile* t = At(1, 1);
  BeginDrag(t);
  // The frames pass before the drag, and drag and release share one frame, so the speed is
  // distance over time held: 110 over 15 frames is 27.5 units in 0.25 s.
  engine_->StepFrames(GetParam().heldFrames);
  // The distance that gives the wanted speed over the time held, below the slide threshold.
  const float dist = GetParam().speed * static_cast<float>(GetParam().heldFrames) / 60.0f;
  // At the threshold or beyond, DragTo would start the slide itself and the release would not be
  // tested.
  ASSERT_LT(dist, W() / 5);
  DragTo(t, {0, dist / 100});
  EndDrag(t, {0, dist / 100});
  engine_->StepFrames(2);  // both tweens end within 0.03 s
  if (GetParam().slides) {
    EXPECT_EQ(At(1, 2), t);
    EXPECT_EQ(t->gameObject()->localPosition(), t->GetLocalPosition({1, 2, 0}));
  } else {
    EXPECT_EQ(At(1, 1), t);
    EXPECT_EQ(t->gameObject()->localPosition(), t->localPosition()) << "back on its cell";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ReleaseSpeedTest,
                         ::testing::Values(ReleaseCase{40, 30, false}, ReleaseCase{90, 15, false},
                                           ReleaseCase{110, 15, true}, ReleaseCase{250, 6, true}),
    [](const auto& info) {
      return "speed_" + std::to_string(static_cast<int>(info.param.speed)) +
             (info.param.slides ? "_slides" : "_springs_back");
    });

TEST_F(BoardTest, FastReleaseTowardABlockedCellSpringsBack) {
  Load(MakeLevel(3, {{T(Goal, {D}), T(Normal, {U, D}), Empty()},
                     {Empty(), T(Normal, {L, R}), Empty()},
                     {T(Start, {U}), Empty(), Empty()}}));
  Tile* t = At(1, 1);
  BeginDrag(t);
  DragTo(t, {0.3f, 0});   // follows right a little
  DragTo(t, {0.3f, 0.4f});  // now aims up, at an occupied cell: it stops following
  // One frame held makes 40 units upward a release of 2400 units per second, fast enough to slide
  // if the cell above were free.
  engine_->StepFrames(1);
  EndDrag(t, {0.3f, 0.4f});
  engine_->StepFrames(2);
  EXPECT_EQ(At(1, 1), t);
  EXPECT_EQ(t->gameObject()->localPosition(), t->localPosition()) << "never left standing between cells";
}

TEST_F(BoardTest, DragIntoACellAnotherTileIsSlidingIntoIsRefused) {
  Load(MakeLevel(3, {{T(Goal, {D}), Empty(), Empty()},
                     {T(Normal, {L, R}), Empty(), T(Normal, {U, D})},
                     {T(Start, {U}), Empty(), Empty()}}));
  Tile* a = At(0, 1);
  Tile* b = At(2, 1);
  BeginDrag(a);
  DragTo(a, {0.5f, 0});
  ASSERT_TRUE(a->sliding()) << "a slides toward the centre";
  // No frame is stepped until b has been released, so a is still on its way and the reservation of
  // the centre is what must turn b away.
  EXPECT_TRUE(board_->IsCellReserved({1, 1, 0}));

  const tp::Vec3 bHome = b->gameObject()->localPosition();
  BeginDrag(b);
  DragTo(b, {-0.5f, 0});
  EXPECT_EQ(b->gameObject()->localPosition(), bHome) << "the centre is taken while a is on its way";
  EndDrag(b, {-0.5f, 0});
  board_->UndoMove();  // refused too while a slide is under way
  engine_->StepFrames(3);
  EXPECT_EQ(At(1, 1), a);
  EXPECT_EQ(At(2, 1), b);
  EXPECT_EQ(board_->session()->Moves().size(), 1u);
  EXPECT_FALSE(board_->IsCellReserved({1, 1, 0}));

  Swipe(1, 1, U);
  Swipe(2, 1, L);  // free again once a has left
  EXPECT_EQ(At(1, 1), b);
}

TEST_F(BoardTest, DragThroughTheEventSystem) {
  tp::EventSystem::Install(*engine_);
  Load(MiddleLevel());
  Tile* t = At(1, 1);
  const tp::Vec3 centre = t->gameObject()->position();
  auto feed = [](tp::InputEvent::Type type, tp::Vec2 canvas) {
    tp::InputEvent e;
    e.type = type;
    e.screen = tp::Camera::main().CanvasToScreen(canvas);
    tp::Input::Feed(e);
  };
  const tp::Vec2 from = centre.xy();
  feed(tp::InputEvent::Type::PointerDown, from);
  engine_->StepFrames(1);
  // The finger goes 72 units down in steps of 12, one frame each; the fourth step, at 48, is the
  // first beyond the threshold of 44.
  for (int i = 1; i <= 6; ++i) {
    feed(tp::InputEvent::Type::PointerMove, from + tp::Vec2{0, -12.0f * static_cast<float>(i)});
    engine_->StepFrames(1);
  }
  feed(tp::InputEvent::Type::PointerUp, from + tp::Vec2{0, -72});
  engine_->StepFrames(3);
  EXPECT_EQ(At(1, 0), t) << "a finger drag down slid the tile";
  EXPECT_EQ(board_->currentMove(), 1);
}

}  // namespace
}  // namespace puzzle_test
