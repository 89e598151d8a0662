// Toggle, InputField, Dropdown and ScrollRect behaviour driven through the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_test_support.h"

namespace tp {
namespace {

using testing::UiTest;

// Each test builds a small object tree under the engine's root, feeds it taps, drags, typed text
// or wheel notches, and checks both the widget's state and what its listeners were told. The input
// helpers step the engine after feeding, so a check can follow the call directly. The fixtures
// build their widget in SetUp, once the base constructor has installed the event system, and their
// listeners append to vectors so that the order and number of notices count too.
TEST_F(UiTest, ToggleFlipsOnTapAndShowsTheMatchingGraphic) {
  GameObject* o = Box(&root(), "Switch", {0, 0}, {120, 64});
  GameObject* on = o->CreateChild("On");
  GameObject* off = o->CreateChild("Off");
  auto* toggle = o->AddComponent<Toggle>();
  toggle->SetGraphics(on, off);
  std::vector<bool> told;
  toggle->onValueChanged.AddListener([&](bool v) { told.push_back(v); });
  // SetGraphics has already applied the off state here, before any tap or frame.
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());

  Tap({0, 0});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  // A silent change must still swap the graphics; only the listeners are left out.
  toggle->SetIsOn(false, /*notify=*/false);
  EXPECT_FALSE(on->activeSelf());
  toggle->SetIsOn(false);  // no change, no notice
  // One entry, from the tap alone: neither the silent change nor the repeated value may add
  // another.
  EXPECT_EQ(told, (std::vector<bool>{true}));
}

// A 300 x 72 field at the canvas origin, so Tap({0, 0}) focuses it. changes and ends record each
// notice with the text it carried.
class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    GameObject* o = Box(&root(), "Field", {0, 0}, {300, 72});
    field = o->AddComponent<InputField>();
    GameObject* label = o->CreateChild("Text");
    label->SetSize({280, 60});
    field->SetTextComponent(label->AddComponent<Text>());
    placeholder = o->CreateChild("Placeholder");
    field->SetPlaceholder(placeholder);
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  }
  InputField* field = nullptr;
  GameObject* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndFollowsTheContentType) {
  // Each string in typed is sent as one text event, and a limit of 0 leaves the length unlimited.
  // Filtering works on characters, not whole events: "x9" adds the 9 to an integer field, and with
  // a limit of 3 "cd" after "ab" adds only the c. A minus counts only at the start, so "-", "4",
  // "-", "2" gives "-42".
  struct Case {
    InputField::ContentType type;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  } cases[] = {
      {InputField::ContentType::Standard, 0, {"ab", "ç", "\t", "1"}, "abç1"},
      {InputField::ContentType::IntegerNumber, 0, {"1", "a", "2", "x9"}, "129"},
      {InputField::ContentType::IntegerNumber, 0, {"-", "4", "-", "2"}, "-42"},
      {InputField::ContentType::IntegerNumber, 0, {"4", "-"}, "4"},
      {InputField::ContentType::Standard, 3, {"ab", "cd", "e"}, "abc"},
  };
  // The cases share one field, so text, content type and limit are all set again on each pass.
  for (const Case& c : cases) {
    field->SetText("");
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    Type("z");
    EXPECT_EQ(field->text(), "") << "text typed before the field has focus is not its text";
    Tap({0, 0});
    ASSERT_TRUE(field->isFocused());
    for (const std::string& t : c.typed) Type(t);
    EXPECT_EQ(field->text(), c.expected);
    // Return drops the focus, which the next pass relies on when it types "z" into an unfocused
    // field.
    KeyPress(Key::Return);
  }
}

TEST_F(InputFieldTest, ReturnAndLosingFocusEndTheEdit) {
  EXPECT_TRUE(placeholder->activeSelf());
  Tap({0, 0});
  Type("h");
  // This character takes two bytes in UTF-8, so a backspace that removed one byte would leave
  // broken text behind.
  Type("é");
  EXPECT_FALSE(placeholder->activeSelf());
  KeyPress(Key::Backspace);
  EXPECT_EQ(field->text(), "h") << "backspace removes one whole character";
  KeyPress(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"h"}));
  // The backspace is a change like any other, so "h" is reported twice; Return adds no change of
  // its own.
  EXPECT_EQ(changes, (std::vector<std::string>{"h", "hé", "h"}));

  Tap({0, 0});
  Type("i");
  Tap({0, 400});  // elsewhere
  EXPECT_FALSE(field->isFocused());
  // The text outlives the first edit, so the "i" is appended to "h", and a tap elsewhere ends the
  // edit with one notice just as Return does.
  EXPECT_EQ(ends, (std::vector<std::string>{"h", "hi"}));
  KeyPress(Key::Backspace);
  EXPECT_EQ(field->text(), "hi") << "keys do not reach a field without focus";
}

// A dropdown with three options at y 200, and a separate box at y -500 that serves as the outside
// to tap on.
class DropdownTest : public UiTest {
 protected:
  void SetUp() override {
    GameObject* o = Box(&root(), "Dropdown", {0, 200}, {300, 72});
    dropdown = o->AddComponent<Dropdown>();
    GameObject* label = o->CreateChild("Caption");
    label->SetSize({280, 60});
    caption = label->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    dropdown->SetOptions({"Classic", "Star", "Editor"});
    dropdown->onValueChanged.AddListener([&](int v) { told.push_back(v); });
    Box(&root(), "Elsewhere", {0, -500}, {200, 100});
  }
  // The canvas centre of option i in the open list.
  Vec2 Option(int i) {
    // The path follows the tree the dropdown builds for its list, so the list must be open when
    // this is called. A missing item fails the test and yields the origin instead of dereferencing
    // null.
    GameObject* item = dropdown->list()->Find("Viewport/Content/Item " + std::to_string(i));
    EXPECT_NE(item, nullptr);
    return item ? item->position().xy() : Vec2{};
  }
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> told;
};

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses) {
  EXPECT_EQ(caption->text(), "Classic");
  Tap({0, 200});
  ASSERT_TRUE(dropdown->isOpen());
  EXPECT_EQ(dropdown->list()->GetSiblingIndex(), root().childCount() - 1) << "the list is over everything";
  Tap(Option(2));
  // Gives the closing one more frame before the root is searched for leftovers.
  engine.Step();
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Editor");
  EXPECT_EQ(told, (std::vector<int>{2}));
  // Both helper objects must be gone: a blocker left behind could go on taking taps meant for the
  // rest of the screen.
  EXPECT_EQ(root().Find("Dropdown List"), nullptr);
  EXPECT_EQ(root().Find("Dropdown Blocker"), nullptr);
}

TEST_F(DropdownTest, AnOutsideTapClosesWithoutChoosingOrReachingWhatIsBelow) {
  int below = 0;
  root().Find("Elsewhere")->AddComponent<Button>()->onClick.AddListener([&] { ++below; });
  Tap({0, 200});
  ASSERT_TRUE(dropdown->isOpen());
  // The tap lands on the new button, so a count of 0 shows that the open list kept the press from
  // reaching it.
  Tap({0, -500});
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(told.empty());
  // With three options the valid indices are 0 to 2; 7 leaves the value at the 0 it started with.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 0) << "out-of-range values are refused";
}

// A view 400 high, from y -200 to 200, over content 1400 high, which leaves 1000 units of travel.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    GameObject* view = Box(&root(), "View", {0, 0}, {400, 400});
    scroll = view->AddComponent<ScrollRect>();
    content = view->CreateChild("Content");
    // With the pivot on the top edge, position().y is the content's top: 200 when scrolled to the
    // top, 1200 at the bottom.
    content->SetPivot({0.5f, 1});
    content->SetSize({400, 1400});
    content->SetAnchored({0.5f, 1});
    content->AddComponent<Image>();
    scroll->SetContent(content);
    engine.Step();
  }
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionIsClampedAndMatchesTheContentEdges) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";
  // The content top is 200 + (1 - position) * 1000, so 0.5 gives 700. Values outside 0 to 1 are
  // clamped: 1.7 acts as 1 and -3 as 0.
  struct Case {
    float set, expected, contentTop;
  } cases[] = {{0, 0, 1200}, {0.5f, 0.5f, 700}, {1, 1, 200}, {1.7f, 1, 200}, {-3, 0, 1200}};
  for (const Case& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4) << c.set;
    EXPECT_NEAR(content->position().y, c.contentTop, 1e-3) << c.set;
  }
}

TEST_F(ScrollTest, DragScrollsGlidesAndStopsAtTheEnds) {
  std::vector<Vec2> told;
  scroll->onValueChanged.AddListener([&](Vec2 v) { told.push_back(v); });
  Press({0, -150});
  // Four moves of 50, one frame each, add up to the 200 units checked next. None of that distance
  // may be lost to recognising the drag.
  for (float y : {-100, -50, 0, 50}) Move({0, y});
  float afterDrag = content->position().y;
  EXPECT_NEAR(afterDrag, 200 + 200, 1e-3) << "the content follows the finger from where it pressed";
  Release({0, 50});
  engine.StepFrames(5);
  EXPECT_GT(content->position().y, afterDrag) << "it glides on after release";
  EXPECT_FALSE(told.empty());

  // Four drags of 300 units ask for more than the 800 or less that remain, so the content must
  // meet its lower end.
  Drag({0, -150}, {0, 150}, 2);
  Drag({0, -150}, {0, 150}, 2);
  Drag({0, -150}, {0, 150}, 2);
  Drag({0, -150}, {0, 150}, 2);
  engine.StepSeconds(2);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(content->position().y, 1200, 1e-3) << "never past the bottom edge";
  EXPECT_EQ(scroll->velocity().y, 0);

  // Back the other way with 340 units a drag, 1360 in all against 1000 of travel.
  Drag({0, 150}, {0, -190}, 2);
  Drag({0, 150}, {0, -190}, 2);
  Drag({0, 150}, {0, -190}, 2);
  Drag({0, 150}, {0, -190}, 2);
  engine.StepSeconds(2);
  EXPECT_NEAR(content->position().y, 200, 1e-3) << "never past the top edge";
}

TEST_F(ScrollTest, WheelOverTheContentScrollsItWithinItsEnds) {
  GameObject* row = Box(content, "Row", {0, -100}, {400, 100});  // a child that takes touches, as a level button
  row->AddComponent<Image>();
  engine.Step();
  // Feeds one Scroll event at a canvas position and runs a frame, as the fixture's pointer helpers
  // do.
  auto wheel = [&](Vec2 at, float notches) {
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.screen = Camera::main().CanvasToScreen(at);
    e.scroll = {0, notches};
    Input::Feed(e);
    engine.Step();
  };
  wheel({0, 150}, -2);  // towards the player: what lies below comes up
  EXPECT_NEAR(content->position().y, 200 + 2 * ScrollRect::kWheelStep, 1e-3);
  wheel({0, 150}, 1);
  EXPECT_NEAR(content->position().y, 200 + ScrollRect::kWheelStep, 1e-3);
  wheel({0, 0}, 30);
  EXPECT_NEAR(content->position().y, 200, 1e-3) << "never past the top edge";
  wheel({0, 0}, -30);
  EXPECT_NEAR(content->position().y, 1200, 1e-3) << "never past the bottom edge";
  // The content's top is at 1200 now, so this point lies over the content but above the view's
  // edge at 200. Positive notches would pull the content back from its end, so a wrongly accepted
  // wheel would show.
  wheel({0, 600}, 3);  // outside the view
  EXPECT_NEAR(content->position().y, 1200, 1e-3);
  EXPECT_EQ(scroll->velocity().y, 0) << "the wheel does not glide";
}

}  // namespace
}  // namespace tp
