// Screenshots of the editor for docs/screenshots: a Star level being built (route shown, stars placed, saved and
// checked by the solver), the tile palette, the hint-cell panel, a save that asks first, and the leave card.
#include "editor_fixture.h"

#include "platform/ui/renderer.h"

namespace editor_test {
namespace {

class EditorScreenshots : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (IsSkipped()) return;
    renderer_ = tp::Renderer::CreateHeadless(720, 1280);
    ASSERT_NE(renderer_, nullptr);
    renderer_->Install(*engine_);
    Open();
  }
  void TearDown() override {
    if (engine_) engine_.reset();
    renderer_.reset();
    EditorTest::TearDown();
  }
  void Shot(const std::string& name) {
    engine_->StepFrames(2);
    const std::string out = std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/" + name;
    auto err = renderer_->SaveScreenshot(out);
    ASSERT_TRUE(err.ok()) << err.error();
  }

  // A 5x5 Star level: the route runs from the Start in the top left down the middle and up the right.
  void BuildShowcase() {
    AddOrLoad(LevelMode::Star, 0, 11, 5);
    struct Piece {
      int x, y, k;
    };
    const Piece pieces[] = {
        {0, 4, cat::kStartRight}, {1, 4, cat::kLeftRight}, {2, 4, cat::kDownLeft},  {3, 4, cat::kBlank},
        {4, 4, cat::kGoalDown},   {0, 3, cat::kDownRight}, {2, 3, cat::kUpDown},    {3, 3, cat::kFixedUpDown},
        {0, 2, cat::kUpDown},     {1, 2, cat::kDownRight}, {2, 2, cat::kUpRight},   {3, 2, cat::kLeftRight},
        {4, 2, cat::kUpLeft},     {0, 1, cat::kUpRight},   {1, 1, cat::kUpLeft},    {2, 1, cat::kLeftRight},
        {3, 1, cat::kDownLeft},   {4, 1, cat::kUpDown},    {0, 0, cat::kUpRight},   {1, 0, cat::kLeftRight},
        {2, 0, cat::kUpLeft},     {3, 0, cat::kUpDown},    {4, 3, cat::kUpDown},
    };
    for (const Piece& p : pieces) Put(p.x, p.y, p.k);
    StarAt(2, 3);
    StarAt(4, 2);
    StarAt(1, 4);
    board().GenerateHintPath();
    // Scramble a little: the bend on the right (with its star) drops out of the route.
    DragTile(4, 1, TilePath::Down);
    DragTile(4, 2, TilePath::Down);
    board().ShowHint();
    board().SaveLevel();
    board().SelectCell({2, 2, 0});
  }

  std::unique_ptr<tp::Renderer> renderer_;
};

TEST_F(EditorScreenshots, Editor) {
  Shot("editor-start.png");
  BuildShowcase();
  EXPECT_EQ(EditorMessageLine::instance->shown(), "SAVED");
  EXPECT_EQ(board().solveText->text().rfind("optimal ", 0), 0u) << board().solveText->text();
  Shot("editor.png");
  board().OpenListTileScreen();
  Shot("editor-palette.png");
  board().CloseListTileScreen();
  board().OpenListHintScreen();
  board().SelectCell({1, 3, 0});
  board().AddHint();
  Shot("editor-hint-panel.png");
  board().CloseListHintScreen();

  // A warning long enough to wrap, then the card that asks before unsaved edits are left behind.
  StarAt(1, 4);
  StarAt(0, 4);
  board().SaveLevel();
  EXPECT_EQ(EditorMessageLine::instance->shown(),
            "Not saved: a star lies on the Start tile. Press save again to save it anyway");
  Shot("editor-warning.png");
  Tap("Canvas/Editor/CloseButton");
  Shot("editor-leave.png");
}

}  // namespace
}  // namespace editor_test
