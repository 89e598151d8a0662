// Hit testing order and blocking, click versus drag, and the drag event sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_rect.h"
#include "ui_test_support.h"

namespace tp {
namespace {

using testing::UiTest;

// Writes down the pointer events an object receives, in order, so that tests can compare the whole
// sequence. The tests send presses, moves and releases at canvas points, and the event system
// picks the topmost target and decides between click and drag. The scenes place boxes by centre
// and size, so the edges that matter in a test follow from half the size on each side.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    // Keeps the latest drag point, so a test can check that the last move was delivered.
    last = e.canvasPosition;
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  std::vector<std::string> log;
  Vec2 last{};
};

class HitTest : public UiTest {
 protected:
  void SetUp() override {
    // The function is only registered here. The boxes come into being when LoadScene runs it, so
    // the load must follow.
    engine.scenes().Register(0, "scene", [](GameObject& scene) {
      GameObject* back = Box(&scene, "Back", {0, 0}, {400, 400});
      Box(back, "Child", {-100, 0}, {100, 100});
      Box(&scene, "Sibling", {100, 0}, {100, 100});  // later sibling: over Back
      Box(&scene, "Low", {0, -400}, {200, 200});     // under the persistent overlay
      Box(&scene, "UnderGroup", {0, 400}, {200, 200});
      GameObject* group = scene.CreateChild("Group");
      group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
      Box(group, "InGroup", {0, 400}, {200, 200});
      // Hidden and NoTarget both lie over Child and come later in the order. They would win the
      // hit at (-100, 0) if being inactive or not a raycast target did not rule them out.
      Box(&scene, "Hidden", {-100, 0}, {50, 50})->SetActive(false);
      Box(&scene, "NoTarget", {-100, 0}, {50, 50})->GetComponent<Image>()->SetRaycastTarget(false);
      GameObject* view = Box(&scene, "View", {-250, -400}, {100, 100});
      // The content is 300 wide in a 100 wide view: it spans x -400 to -100, but only -300 to -200
      // is visible. The point at x -130 tests the clipped part.
      view->AddComponent<ScrollRect>()->SetContent(Box(view, "Content", {0, 0}, {300, 300}));
    });
    engine.scenes().LoadScene(0);
    engine.Step();
    Box(&root(), "Overlay", {0, -400}, {200, 200});
  }
  std::string HitName(Vec2 p) {
    Graphic* g = events->Raycast(p);
    // A miss gets a readable name, so the table can expect it like any other result.
    return g ? g->gameObject()->name() : "(nothing)";
  }
};

TEST_F(HitTest, TopmostTargetWins) {
  struct Case {
    Vec2 point;
    const char* expected;
    const char* why;
  } cases[] = {
      {{-100, 0}, "Child", "a child is over its parent; inactive and non-target objects above it are skipped"},
      {{100, 0}, "Sibling", "a later sibling is over an earlier one"},
      {{0, 150}, "Back", "the parent where no child covers it"},
      {{0, -400}, "Overlay", "the persistent root is drawn, and hit, over the scene"},
      {{0, 400}, "UnderGroup", "a group that does not block raycasts lets touches through"},
      {{-250, -400}, "Content", "content inside its viewport"},
      {{-250 + 120, -400}, "(nothing)", "content clipped away by the viewport takes no touches"},
      {{300, 600}, "(nothing)", "empty canvas"},
  };
  for (const Case& c : cases) EXPECT_EQ(HitName(c.point), c.expected) << c.why;
}

TEST_F(UiTest, AnOverlayBlocksTheButtonUnderIt) {
  int clicks = 0;
  GameObject* b = Box(&root(), "Button", {0, 0}, {200, 100});
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  GameObject* overlay = Box(&root(), "Overlay", {0, 0}, {720, 1280});
  // Hit testing goes by the raycast target and not by the visible color, so zero alpha does not
  // let the tap through.
  overlay->GetComponent<Image>()->SetColor({0, 0, 0, 0});  // invisible, still blocking
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // The second tap proves that the overlay was the reason for the missing click, not the button's
  // setup.
  overlay->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ClickOnlyWhenThePressDidNotBecomeADrag) {
  struct Case {
    float move;
    // 9 and 11 lie on either side of the drag threshold of 10 units.
    bool clicks;
  } cases[] = {{0, true}, {9, true}, {11, false}, {60, false}};
  for (const Case& c : cases) {
    GameObject* o = Box(&root(), "Target", {0, 0}, {300, 300});
    auto* rec = o->AddComponent<Recorder>();
    Drag({0, 0}, {c.move, 0}, 3);
    // Compared with exactly one, so a doubled click would fail as well.
    bool clicked = std::count(rec->log.begin(), rec->log.end(), "click") == 1;
    bool dragged = std::count(rec->log.begin(), rec->log.end(), "begin") == 1;
    EXPECT_EQ(clicked, c.clicks) << "moved " << c.move;
    EXPECT_NE(clicked, dragged) << "a press either clicks or drags, never both; moved " << c.move;
    // Takes the target off the screen before the next case puts its own in the same place.
    o->SetActive(false);
    Destroy(o);
    engine.Step();
  }
}

TEST_F(UiTest, DragSequenceEndsThePressThenBeginsDragsAndEnds) {
  auto* rec = Box(&root(), "Target", {0, 0}, {300, 300})->AddComponent<Recorder>();
  Drag({0, 0}, {0, 40}, 4);  // 10, 20, 30, 40: the drag begins past 10
  // The move to 10 is not yet a drag. At 20 the press ends with "up", then come "begin" and the
  // first "drag"; 30 and 40 add one each. The release gives only "end", with no second "up".
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "begin", "drag", "drag", "drag", "end"}));
  EXPECT_NEAR(rec->last.y, 40, 0.01);
}

TEST_F(UiTest, ReleasingOverAnotherButtonClicksNeither) {
  int a = 0, b = 0;
  Box(&root(), "A", {-100, 0}, {100, 100})->AddComponent<Button>()->onClick.AddListener([&] { ++a; });
  Box(&root(), "B", {-100 + 8, 200}, {100, 100})->AddComponent<Button>()->onClick.AddListener([&] { ++b; });
  // One unit inside A's top edge at y 50. The release is one unit inside B's bottom edge at y 150,
  // with no move sent in between.
  Press({-100, 49});
  Release({-100 + 8, 151});
  EXPECT_EQ(a + b, 0);
}

TEST_F(UiTest, ButtonInsideAScrollViewScrollsInsteadOfClicking) {
  GameObject* view = Box(&root(), "View", {0, 0}, {400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  // Centred at -400 and 1200 high, its top edge is at -400 + 600 = 200, half the viewport's
  // height.
  GameObject* content = Box(view, "Content", {0, -400}, {400, 1200});  // top edge at the viewport's top
  scroll->SetContent(content);
  int clicks = 0;
  // At 400 inside content centred on -400, the button sits at canvas y 0, right under the press.
  auto* button = Box(content, "Button", {0, 400}, {300, 100})->AddComponent<Button>();
  button->onClick.AddListener([&] { ++clicks; });
  Press({0, 0});
  EXPECT_TRUE(button->isPressed());
  // 30 units is past the threshold, so the scroll view takes over the press.
  Move({0, 30});
  EXPECT_FALSE(button->isPressed()) << "the press look ends once the drag takes over";
  Move({0, 100});
  Release({0, 100});
  EXPECT_EQ(clicks, 0);
  // The position is 1 at the top and falls as the content is dragged upwards.
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1) << "the view scrolled down";
}

TEST_F(UiTest, NonInteractableButtonIsDimmedAndDoesNotClick) {
  int clicks = 0;
  GameObject* o = Box(&root(), "Button", {0, 0}, {200, 100});
  auto* button = o->AddComponent<Button>();
  button->onClick.AddListener([&] { ++clicks; });
  button->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(o->GetComponent<Image>()->EffectiveAlpha(), 0.5f);
  // The button itself is enabled again, so only the group can block the second tap. The group sits
  // on the same object, which shows that it covers its own object too.
  button->SetInteractable(true);
  o->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0) << "a non-interactable group disables the buttons inside it";
}

}  // namespace
}  // namespace tp
