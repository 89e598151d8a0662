// The editor's level code card: the code of the level as it stands, copied to the clipboard as links carry it,
// the reason in place of a code while the level cannot travel, and the back key closing the card.
#include "editor_fixture.h"

#include "editor/level_code_card.h"
#include "platform/services/os.h"
#include "platform/ui/renderer.h"
#include "puzzle/rules/level_code.h"

namespace editor_test {
namespace {

// Taps the editor's code button, then checks what the card shows and what its copy button puts on
// the clipboard. One test takes the board from no level, through one without a Goal, to a finished
// line, and decodes the copied text to show that the level survives the trip. A derived fixture
// adds a headless renderer and saves a picture of the card. Os state is static, so it is reset
// around each test.
class LevelCodeCardTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    tp::services::Os::Reset();
    tp::services::Os::SetHeadless(true);  // a clipboard of the test's own
  }
  void TearDown() override {
    tp::services::Os::Reset();
    EditorTest::TearDown();
  }
  std::string Shown(const std::string& name) const {
    return Find("Canvas/CodeCard/Card/" + name)->GetComponent<tp::Text>()->text();
  }
  // Hides the fixture's Open(), which loads the scene: tests write EditorTest::Open() for that,
  // and a bare Open() asks whether the card is up.
  bool Open() const { return Find("Canvas/CodeCard")->activeSelf(); }
};

TEST_F(LevelCodeCardTest, ShowsAndCopiesTheCodeOfTheLevelAsItStands) {
  EditorTest::Open();
  Tap("Canvas/Editor/CodeButton");
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown("Well/Code"), "No level yet");
  Key(tp::Key::Back);
  EXPECT_FALSE(Open());

  AddOrLoad(LevelMode::Classic, 0, 3, 3);
  Put(0, 0, cat::kStartRight);
  Put(1, 0, cat::kLeftRight);
  Tap("Canvas/Editor/CodeButton");
  EXPECT_EQ(Shown("Well/Code"), "No code yet");
  EXPECT_EQ(Shown("Note"), "A code needs a level the game can play: the board has no Goal.");
  Tap("Canvas/CodeCard/Card/CopyButton");
  EXPECT_EQ(tp::services::Os::ClipboardText(), "") << "nothing to copy";
  Tap("Canvas/CodeCard/Card/CloseButton");
  EXPECT_FALSE(Open());

  Put(2, 0, cat::kGoalLeft);
  board().GenerateHintPath();
  Tap("Canvas/Editor/CodeButton");
  const auto expected = rules::EncodeLevel(board().model()->ToLevel());
  ASSERT_TRUE(expected.ok()) << expected.error();
  EXPECT_EQ(Shown("Well/Code"), rules::GroupedCode(expected.value(), ' '));
  Tap("Canvas/CodeCard/Card/CopyButton");
  const std::string copied = tp::services::Os::ClipboardText();
  EXPECT_EQ(copied, rules::GroupedCode(expected.value()));
  const auto read = rules::DecodeLevel(copied);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->hintPath.size(), 3u);
  // Cell (2, 0) on a board of size 3 is index 0 * 3 + 2 = 2, where the Goal was put.
  EXPECT_EQ(read->maps[2].type, TileType::Goal);
}

// Writes docs/screenshots/editor-code.png, so it runs with the docs label only.
class LevelCodeCardScreenshots : public LevelCodeCardTest {
 protected:
  void SetUp() override {
    LevelCodeCardTest::SetUp();
    // A skip in the base SetUp returns only from that function, and there is no engine to install
    // a renderer on after it.
    if (IsSkipped()) return;
    renderer_ = tp::Renderer::CreateHeadless(720, 1280);
    ASSERT_NE(renderer_, nullptr);
    renderer_->Install(*engine_);
  }
  void TearDown() override {
    // The engine goes before the renderer installed on it; the base TearDown then resets an empty
    // pointer, which does nothing.
    if (engine_) engine_.reset();
    renderer_.reset();
    LevelCodeCardTest::TearDown();
  }
  std::unique_ptr<tp::Renderer> renderer_;
};

TEST_F(LevelCodeCardScreenshots, TheCodeOfALevel) {
  EditorTest::Open();
  AddOrLoad(LevelMode::Classic, 0, 7, 4);
  Put(0, 0, cat::kStartRight);
  Put(1, 0, cat::kLeftRight);
  Put(2, 0, cat::kDownLeft);
  Put(2, 1, cat::kUpDown);
  Put(2, 2, cat::kDownRight);
  Put(3, 2, cat::kGoalLeft);
  Put(0, 1, cat::kBlank);
  Put(1, 2, cat::kUpRight);
  Put(0, 3, cat::kLeftRight);
  board().GenerateHintPath();
  // The route is traced while the line is whole; then the piece at (2, 1) slides to the empty (1,
  // 1).
  DragTile(2, 1, TilePath::Left);
  Tap("Canvas/Editor/CodeButton");
  Tap("Canvas/CodeCard/Card/CopyButton");
  engine_->StepFrames(2);
  const auto err = renderer_->SaveScreenshot(std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/editor-code.png");
  EXPECT_TRUE(err.ok()) << err.error();
}

}  // namespace
}  // namespace editor_test
