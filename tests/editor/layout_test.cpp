// Long texts keep to their places: the level path and the solver's verdict stay on one line above the board,
// and a long message wraps inside its panel, clear of the key help under it.
#include "editor_fixture.h"

using rules::LevelMode;
using editor::EditorMessageLine;

namespace editor_test {
namespace {

// The lowest and highest canvas y of an object's rect (the editor's objects are neither scaled nor turned).
std::pair<float, float> Span(const tp::GameObject* o) {
  const float bottom = o->WorldMatrix().Apply(o->RectMin()).y;
  return {bottom, bottom + o->size().y};
}

TEST_F(EditorTest, LongTextsStayInTheirPlaces) {
  Open();
  AddOrLoad(LevelMode::Classic, 3, 59, 10);
  ASSERT_TRUE(board().addLevel);
  const tp::Text& editing = *board().editingText;
  EXPECT_EQ(editing.text(), "Classic/World_3/Level_59  (new)");
  EXPECT_LE(editing.preferredWidth(), editing.gameObject()->size().x) << "one line, not onto the board";

  EditorMessageLine::Error(
      "Not saved: there is no Start tile; there is no Goal tile; a star lies on the Start tile; the solver finds no "
      "way to finish it with all 3 stars. Press save again to save it anyway");
  const tp::Text& message = *EditorMessageLine::instance->text;
  EXPECT_LE(message.preferredHeight(), message.gameObject()->size().y) << "inside its panel";
  const auto panel = Span(Find("Canvas/Editor/MessagePanel"));
  const auto keys = Span(Find("Canvas/Editor/KeysHelp"));
  const auto save = Span(Find("Canvas/Editor/SaveButton"));
  EXPECT_GT(panel.first, keys.second) << "clear of the key help";
  EXPECT_LT(panel.second, save.first) << "clear of the buttons";
}

}  // namespace
}  // namespace editor_test
