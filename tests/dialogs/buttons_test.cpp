// The button family: the back key leaves a screen only while no dialog shows (and closes the dialog that does),
// replay asks first, rating opens the store page, the two-state button flips, pause replaces a dialog, play loads
// its scene.
#include "dialog_fixture.h"

#include "flow/buttons/button_goto_scene.h"
#include "flow/buttons/button_pause.h"
#include "flow/buttons/button_play.h"
#include "flow/buttons/button_rate.h"
#include "flow/buttons/goto_scene.h"
#include "flow/buttons/t_button.h"
#include "flow/c_player_prefs.h"
#include "flow/dialogs/rate_dialog.h"
#include "flow/dialogs/yes_no_dialog.h"
#include "platform/engine/input.h"
#include "platform/services/os.h"
#include "platform/ui/button.h"
#include "support/job_worker.h"

using support::JobWorker;
using flow::ButtonGotoScene;
using flow::ButtonPause;
using flow::ButtonPlay;
using flow::ButtonRate;
using flow::CPlayerPrefs;
using flow::Dialog;
using flow::DialogType;
using flow::GotoScene;
using flow::TButton;
using flow::YesNoDialog;
namespace prefabs = scenes::prefabs;

namespace dialogs_test {
namespace {

// A stub scene is registered under this index, so the active scene becoming kGrid is the sign that
// a jump happened.
constexpr int kGrid = 3;

// What is on screen before the first back press. Animated and NoEscape both show the Ok dialog;
// NoEscape then clears its enableEscape.
enum class Open { Nothing, Animated, Instant, NoEscape };
enum class Jumper { GotoScene, ButtonGotoScene };

// One row of the back key table. The last two fields are what must hold after the first press; the
// outcome of a second press is worked out from dialogStays.
struct BackCase {
  const char* name;
  Open open;
  Jumper jumper;
  bool firstPressLeaves;
  bool dialogStays;
  // Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
  friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

class BackKeyTest : public DialogTest, public ::testing::WithParamInterface<BackCase> {
 protected:
  // Press and release each get a step of their own, so a second call is a fresh press and not a
  // key still held down.
  void PressBack() {
    tp::InputEvent e;
    e.type = tp::InputEvent::Type::KeyDown;
    e.key = tp::Key::Back;
    tp::Input::Feed(e);
    engine_->Step();
    e.type = tp::InputEvent::Type::KeyUp;
    tp::Input::Feed(e);
    engine_->Step();
    Settle();
  }
};

TEST_P(BackKeyTest, LeavesOnlyWhileNoDialogShows) {
  const BackCase c = GetParam();
  engine_->scenes().Register(kGrid, "Grid", [](tp::GameObject& root) { root.CreateChild("Grid"); });
  tp::GameObject* o = canvas_->CreateChild("Back");
  if (c.jumper == Jumper::GotoScene) {
    auto* g = o->AddComponent<GotoScene>();
    g->sceneIndex = kGrid;
    g->useKeyCode = true;
  } else {
    o->AddComponent<tp::Button>();
    auto* b = o->AddComponent<ButtonGotoScene>();
    b->sceneIndex = kGrid;
    b->useKeyCode = true;
  }
  // Stays empty when no dialog is opened, so it reads false just as the handle of a closed dialog
  // does, and dialogStays is false in both cases.
  tp::Handle<Dialog> d;
  if (c.open != Open::Nothing) d = Show(c.open == Open::Instant ? kInstant : DialogType::Ok);
  if (c.open == Open::NoEscape) d->enableEscape = false;
  Settle();
  // Forgets the sounds made while setting up, so the check below sees those of the back press
  // alone.
  plays_.clear();

  PressBack();
  // Comparing two bools checks both directions: a case that must not leave fails if the scene
  // changes anyway.
  EXPECT_EQ(engine_->scenes().activeSceneIndex() == kGrid, c.firstPressLeaves);
  EXPECT_EQ(static_cast<bool>(d), c.dialogStays);
  if (c.jumper == Jumper::ButtonGotoScene && c.firstPressLeaves) {
    EXPECT_EQ(Clips(), std::vector<std::string>{"button_default"}) << "the whole click, sound included";
  }

  // Once no dialog is left, the next press leaves the screen.
  if (!c.firstPressLeaves) {
    PressBack();
    // With AnimatedDialog the first press closed the dialog, so this one must reach kGrid. With
    // DialogWithoutEscape the dialog is still up, so the screen must stay here too.
    EXPECT_EQ(engine_->scenes().activeSceneIndex() == kGrid, !c.dialogStays);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(BackCase{"NoDialog", Open::Nothing, Jumper::GotoScene, true, false},
                      BackCase{"AnimatedDialog", Open::Animated, Jumper::GotoScene, false, false},
                      BackCase{"InstantDialog", Open::Instant, Jumper::GotoScene, false, false},
                      BackCase{"DialogWithoutEscape", Open::NoEscape, Jumper::GotoScene, false, true},
                      BackCase{"ButtonNoDialog", Open::Nothing, Jumper::ButtonGotoScene, true, false},
                      BackCase{"ButtonInstantDialog", Open::Instant, Jumper::ButtonGotoScene, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same button is pressed before and after its scene loads, so the test relies on canvas_
// outliving a scene load.
TEST_F(DialogTest, PlayButtonLoadsItsSceneAtOnceOrBehindTheFade) {
  canvas_->AddChild(prefabs::MakeScreenFader());
  int loads = 0;
  engine_->scenes().Register(kGrid, "Grid", [](tp::GameObject& root) { root.CreateChild("Grid"); });
  // The second press loads the scene that is already active, which its index cannot show; only
  // this count tells the loads apart.
  engine_->scenes().AddSceneLoadedListener([&](int) { ++loads; });
  tp::GameObject* o = canvas_->CreateChild("Play");
  auto* button = o->AddComponent<tp::Button>();
  auto* play = o->AddComponent<ButtonPlay>();
  EXPECT_EQ(play->gotoIndex, 1) << "the home screen unless told otherwise";
  play->gotoIndex = kGrid;
  engine_->StepFrames(1);
  plays_.clear();

  button->onClick.Invoke();
  engine_->StepFrames(1);
  EXPECT_EQ(Clips(), std::vector<std::string>{"button_default"});
  EXPECT_EQ(engine_->scenes().activeSceneIndex(), kGrid) << "loaded at once";
  EXPECT_EQ(loads, 1);

  play->useScreenFader = true;
  button->onClick.Invoke();
  // Together with the step below this brackets the faded load: it must come later than 0.2 s and
  // no later than 0.5 s after the click.
  engine_->StepSeconds(0.2);
  EXPECT_EQ(loads, 1) << "still fading out";
  engine_->StepSeconds(0.3);
  EXPECT_EQ(loads, 2) << "loaded behind the fade";
}

// Gives null for an empty handle, a path that finds nothing or an object without a Button. The
// tests use the result unchecked, so the path must match the dialog's own tree.
tp::Button* ButtonAt(const tp::Handle<Dialog>& d, const std::string& path) {
  tp::GameObject* o = d ? d->gameObject()->Find(path) : nullptr;
  return o ? o->GetComponent<tp::Button>() : nullptr;
}

TEST_F(DialogTest, ReplayAsksOverThePauseDialogAndReloadsOnYes) {
  canvas_->AddChild(prefabs::MakeScreenFader());
  int loads = 0;
  engine_->scenes().Register(5, "Game", [](tp::GameObject& root) { root.CreateChild("Content"); });
  engine_->scenes().AddSceneLoadedListener([&](int) { ++loads; });
  // This load is already counted, so loads stays at 1 after No and reaches 2 only through Yes.
  engine_->scenes().LoadScene(5);
  engine_->StepFrames(1);
  tp::Handle<Dialog> pause = Show(DialogType::Pause);
  Settle();

  ButtonAt(pause, "Card/ReplayButton")->onClick.Invoke();
  auto* question = dynamic_cast<YesNoDialog*>(controller_->current.get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->message->text(), "Do you want to replay the game ?");
  // The pause dialog is hidden, not closed: its handle is still used here, and it must be current
  // again once No is clicked.
  EXPECT_FALSE(pause->gameObject()->activeSelf()) << "stacked over the pause dialog";
  Settle();
  question->OnNoClick();
  Settle();
  EXPECT_EQ(controller_->current, pause.get());
  EXPECT_EQ(loads, 1);

  ButtonAt(pause, "Card/ReplayButton")->onClick.Invoke();
  Settle();
  dynamic_cast<YesNoDialog*>(controller_->current.get())->OnYesClick();
  engine_->StepSeconds(1);
  EXPECT_EQ(loads, 2) << "the screen was loaded again, behind the fade";
  EXPECT_EQ(engine_->scenes().activeSceneIndex(), 5);
}

TEST_F(DialogTest, RatingOpensTheStorePageAndRemembersIt) {
  // Os keeps its state outside the fixture, so it is reset both before the test and at its end,
  // lest opened links carry over to another test.
  tp::services::Os::Reset();
  tp::services::Os::SetHeadless(true);
  int told = 0;
  canvas_->CreateChild("Jobs")->AddComponent<JobWorker>()->onLink2Store.AddListener([&] { ++told; });
  tp::Handle<Dialog> rate = Show(DialogType::RateGame);
  Settle();
  ButtonAt(rate, "Card/YesButton")->onClick.Invoke();
  // Checked with no step in between: the listener has to be told within the click itself.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(tp::services::Os::OpenedUrls(), std::vector<std::string>{"market://details?id=org.tilepath.game"});
  EXPECT_TRUE(CPlayerPrefs::GetBool(ButtonRate::kRatedKey, false));
  Settle();
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::RateGame)) << "rating leaves the dialog open";
  ButtonAt(rate, "Card/NoButton")->onClick.Invoke();
  Settle();
  EXPECT_FALSE(rate);
  tp::services::Os::Reset();
}

TEST_F(DialogTest, TwoStateButtonFlipsItsPicture) {
  tp::GameObject* o = canvas_->CreateChild("Toggle");
  auto* image = o->AddComponent<tp::Image>();
  auto* button = o->AddComponent<tp::Button>();
  auto* t = o->AddComponent<TButton>();
  t->on = tp::Resources::LoadSprite("ui/switch_on");
  t->off = tp::Resources::LoadSprite("ui/switch_off");
  engine_->StepFrames(1);
  // The picture must change within the call, as no frame is stepped before the check.
  t->SetIsOn(true);
  EXPECT_EQ(image->sprite(), t->on);
  button->onClick.Invoke();
  EXPECT_FALSE(t->IsOn());
  EXPECT_EQ(image->sprite(), t->off);
  // The recorded sounds are not cleared in this test, so a single entry also shows that SetIsOn
  // itself is silent.
  EXPECT_EQ(Clips(), std::vector<std::string>{"button_default"});
}

TEST_F(DialogTest, PauseReplacesTheDialogOnScreen) {
  tp::GameObject* o = canvas_->CreateChild("Pause");
  auto* button = o->AddComponent<tp::Button>();
  o->AddComponent<ButtonPause>();
  tp::Handle<Dialog> skip = Show(DialogType::SkipLevel);
  Settle();
  button->onClick.Invoke();
  Settle();
  EXPECT_FALSE(skip);
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::Pause));
  // Unlike the replay question, which keeps the pause dialog beneath it, pausing leaves nothing
  // underneath: the skip dialog is gone and Pause stands alone.
  EXPECT_EQ(Stack().size(), 1u);
}

}  // namespace
}  // namespace dialogs_test
