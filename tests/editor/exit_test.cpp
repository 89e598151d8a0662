// The way out of the editor: the close button and the back key leave at once when nothing is unsaved, and ask
// first on a card when something is; the back key closes what is open before it asks. Adding or loading
// another level over unsaved edits asks first too.
#include "editor_fixture.h"

#include <algorithm>

#include "editor/editor_exit.h"
#include "platform/services/os.h"

using rules::LevelMode;
using rules::TilePath;
using rules::TileType;
using editor::EditorMessageLine;
using editor::LevelPlace;

namespace editor_test {
namespace {

class EditorExitTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    tp::services::Os::Reset();
  }
  void TearDown() override {
    tp::services::Os::Reset();
    EditorTest::TearDown();
  }
  bool Quit() const {
    const auto calls = tp::services::Os::RecordedCalls();
    return std::find(calls.begin(), calls.end(), "Quit") != calls.end();
  }
  bool Asking() const { return Find("Canvas/LeaveCard")->activeSelf(); }
};

TEST_F(EditorExitTest, NothingUnsavedLeavesAtOnce) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 3, 3);
  PlaceLine();
  board().GenerateHintPath();
  Field("TargetMoveInput")->SetText("1");
  DragTile(1, 0, TilePath::Up);
  board().SaveLevel();
  ASSERT_EQ(EditorMessageLine::instance->shown(), "SAVED");
  Tap("Canvas/Editor/CloseButton");
  EXPECT_TRUE(Quit());
}

TEST_F(EditorExitTest, UnsavedEditsAskFirst) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 3, 3);
  Put(0, 0, cat::kStartRight);
  ASSERT_TRUE(board().HasUnsavedEdits());

  Tap("Canvas/Editor/CloseButton");
  EXPECT_TRUE(Asking());
  EXPECT_FALSE(Quit());
  Tap("Canvas/LeaveCard/Card/StayButton");
  EXPECT_FALSE(Asking());
  EXPECT_EQ(board().model()->At({0, 0})->type, TileType::Start) << "staying keeps the edits";

  // The back key asks the same way; pressed again it answers "stay".
  Key(tp::Key::Back);
  EXPECT_TRUE(Asking());
  Key(tp::Key::Back);
  EXPECT_FALSE(Asking());
  EXPECT_FALSE(Quit());

  Key(tp::Key::Back);
  Tap("Canvas/LeaveCard/Card/LeaveButton");
  EXPECT_TRUE(Quit());
}

TEST_F(EditorExitTest, ATypedTargetCountsAsAnEdit) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 3, 3);
  ASSERT_FALSE(board().HasUnsavedEdits());
  Field("TargetMoveInput")->SetText("7");
  EXPECT_TRUE(board().HasUnsavedEdits());
  Tap("Canvas/Editor/CloseButton");
  EXPECT_TRUE(Asking());
}

TEST_F(EditorExitTest, BackClosesThePaletteAndTheHintPanelFirst) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 3, 3);
  board().OpenListTileScreen();
  Key(tp::Key::Back);
  EXPECT_FALSE(board().listTilesScreen->activeSelf());
  board().OpenListHintScreen();
  Key(tp::Key::Back);
  EXPECT_FALSE(board().listHintsScreen->activeSelf());
  EXPECT_FALSE(Quit());
  Key(tp::Key::Back);
  EXPECT_TRUE(Quit()) << "an added level with no edits has nothing to lose";
}

TEST_F(EditorExitTest, AnotherLevelOverUnsavedEditsAsksFirst) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 3, 3);
  Put(0, 0, cat::kStartRight);
  AddOrLoad(LevelMode::Classic, 0, 4, 3);
  EXPECT_EQ(board().place(), (LevelPlace{LevelMode::Classic, 0, 3})) << "the edited level stays";
  EXPECT_EQ(EditorMessageLine::instance->shown(),
            "The edits to Classic/World_0/Level_3 are not saved. Press add again to drop them");
  EXPECT_NE(At(0, 0), nullptr);
  Tap("Canvas/Editor/Controls/LoadButton");
  EXPECT_EQ(board().place(), (LevelPlace{LevelMode::Classic, 0, 4}));
  EXPECT_EQ(At(0, 0), nullptr);
}

}  // namespace
}  // namespace editor_test
