// The dialog controller: the five show policies, the stack and its notices, the overlay, replaced and
// scene-destroyed dialogs never coming back, the win report, and the yes/no, ok and tab dialogs.
#include "dialog_fixture.h"

#include "flow/dialogs/ok_dialog.h"
#include "flow/dialogs/tab_dialog.h"
#include "flow/dialogs/yes_no_dialog.h"

using flow::Dialog;
using flow::DialogShow;
using flow::DialogType;
using flow::OkDialog;
using flow::TabDialog;
using flow::YesNoDialog;

namespace dialogs_test {
namespace {

// Drives the dialog controller through showing, closing, replacing and scene loads, and checks
// what is on screen, what is current, what the stack holds and how often the opened and closed
// notices came. Most dialogs are shown through the fixture's Show, whose handle reads empty after
// destruction, so a hidden dialog can be told from a destroyed one. Settle steps the clock past
// the show and hide animations; checks made before it see a close still running. The policy tests
// read their expectations from a table.
struct PolicyCase {
  const char* name;
  DialogShow policy;
  // What becomes of A, shown first, when B is shown with the policy.
  bool aOnScreen, aAlive;
  std::vector<const char*> stack;  // after B's showing, bottom first
  // Separate from the stack: after SHOW_PREVIOUS B is current while the stack still holds only A.
  const char* current;
  friend void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }
};

class PolicyTest : public DialogTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTest, AgainstTheDialogOnScreen) {
  const PolicyCase c = GetParam();
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  Settle();
  tp::Handle<Dialog> b = Show(DialogType::YesNo, c.policy);
  Settle();
  // Gives a dialog the letter used in the table. Once A is destroyed a.get() is null, so a live B
  // falls through to the second comparison.
  auto name = [&](const tp::Handle<Dialog>& d) { return d == a.get() ? "A" : d == b.get() ? "B" : "?"; };

  EXPECT_EQ(static_cast<bool>(a), c.aAlive);
  if (a) {
    EXPECT_EQ(a->gameObject()->activeSelf() && a->IsShowing(), c.aOnScreen);
  }
  std::vector<std::string> stack;
  for (const auto& d : Stack()) stack.push_back(name(d));
  EXPECT_EQ(stack, std::vector<std::string>(c.stack.begin(), c.stack.end()));
  EXPECT_STREQ(name(controller_->current), c.current);
  // A refused dialog is destroyed unseen; every other policy shows B.
  EXPECT_EQ(static_cast<bool>(b), c.policy != DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  if (b) {
    EXPECT_TRUE(b->IsShowing());
  }
  // One notice for A and one for B if it was shown. Replacing A raises no closed notice, because a
  // dialog is still up.
  EXPECT_EQ(opened_, b ? 2 : 1);
  EXPECT_EQ(closed_, 0);
}

// The last row casts 99, a value no other row uses, and expects the outcome of OVER_CURRENT: A
// stays visible and B joins it on the stack.
INSTANTIATE_TEST_SUITE_P(
    Policies, PolicyTest,
    ::testing::Values(PolicyCase{"DontShow", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, true, true, {"A"}, "A"},
                      PolicyCase{"Replace", DialogShow::REPLACE_CURRENT, false, false, {"B"}, "B"},
                      PolicyCase{"Stack", DialogShow::STACK, false, true, {"A", "B"}, "B"},
                      PolicyCase{"ShowPrevious", DialogShow::SHOW_PREVIOUS, true, true, {"A"}, "B"},
                      PolicyCase{"OverCurrent", DialogShow::OVER_CURRENT, true, true, {"A", "B"}, "B"},
                      PolicyCase{"Unknown", static_cast<DialogShow>(99), true, true, {"A", "B"}, "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// SHOW_PREVIOUS makes the dialog current and visible without pushing it, hence a stack size of 0
// for it and 1 for the other four.
TEST_F(DialogTest, WithNothingOnScreenEveryPolicyButShowPreviousPushesAndShows) {
  for (DialogShow p : {DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, DialogShow::REPLACE_CURRENT, DialogShow::STACK,
                       DialogShow::SHOW_PREVIOUS, DialogShow::OVER_CURRENT}) {
    SCOPED_TRACE(static_cast<int>(p));
    tp::Handle<Dialog> d = Show(DialogType::Ok, p);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->IsShowing());
    EXPECT_EQ(controller_->current, d.get());
    EXPECT_EQ(Stack().size(), p == DialogShow::SHOW_PREVIOUS ? 0u : 1u);
    // Clear the screen for the next policy.
    controller_->dialogs.clear();
    controller_->current.reset();
    // Taken down directly and not through Close; the stack and the current dialog are emptied
    // first, so the controller no longer refers to the copy when it goes.
    tp::Destroy(d->gameObject());
    Settle();
  }
}

// STACK deactivates A under B. Closing B brings A back, which counts as an opening: A, B and A
// again make 3. The closed notice waits until nothing is left to return to, so it comes once,
// after A closes.
TEST_F(DialogTest, StackedDialogReturnsWhenTheTopOneClosesAndTheLastCloseIsTold) {
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  Settle();
  tp::Handle<Dialog> b = Show(DialogType::YesNo, DialogShow::STACK);
  Settle();
  EXPECT_FALSE(overlay_ == nullptr);
  EXPECT_TRUE(overlay_->enabled());
  EXPECT_FALSE(a->gameObject()->activeSelf());

  b->Close();
  EXPECT_TRUE(b) << "the hide animation plays first";
  EXPECT_EQ(controller_->current, b.get());
  Settle();
  EXPECT_FALSE(b);
  ASSERT_TRUE(a);
  EXPECT_EQ(controller_->current, a.get());
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->IsShowing());
  EXPECT_EQ(opened_, 3) << "A's re-showing is a showing too";
  EXPECT_EQ(closed_, 0);
  EXPECT_TRUE(overlay_->enabled());

  controller_->CloseCurrentDialog();
  Settle();
  EXPECT_FALSE(a);
  EXPECT_FALSE(controller_->IsDialogShowing());
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(overlay_->enabled());
}

// Closing by type acts on the current dialog only: asking for Ok while YesNo is on top leaves A
// alone, and asking for YesNo removes B and makes A current.
TEST_F(DialogTest, OverCurrentKeepsTheOneBelowVisibleAndItBecomesCurrentAgain) {
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  Settle();
  tp::Handle<Dialog> b = Show(DialogType::YesNo, DialogShow::OVER_CURRENT);
  Settle();
  EXPECT_TRUE(a->gameObject()->activeSelf());
  controller_->CloseDialog(DialogType::Ok);  // not the current one: nothing
  EXPECT_TRUE(a->IsShowing());
  controller_->CloseDialog(DialogType::YesNo);
  Settle();
  EXPECT_FALSE(b);
  EXPECT_EQ(controller_->current, a.get());
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::Ok));
  EXPECT_FALSE(controller_->IsDialogShowing(DialogType::YesNo));
}

// A lies under B when it is closed directly, so it goes without a notice and B stays current. When
// B closes, nothing live is left beneath it: the count ends at 2 openings and 1 close.
TEST_F(DialogTest, ClosingADialogThatIsNotCurrentChangesNothingAndItNeverComesBack) {
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  Settle();
  tp::Handle<Dialog> b = Show(DialogType::YesNo, DialogShow::OVER_CURRENT);
  Settle();
  a->Close();
  Settle();
  EXPECT_FALSE(a);
  EXPECT_EQ(controller_->current, b.get());
  EXPECT_EQ(closed_, 0);

  b->Close();
  Settle();
  EXPECT_FALSE(controller_->IsDialogShowing());
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(opened_, 2) << "the destroyed A was not shown again";
}

// The replaced dialog leaves the stack at once, whether its close waits for a hide animation or not; the
// dialog beneath stays hidden under the new one until that one closes.
class ReplaceTest : public DialogTest, public ::testing::WithParamInterface<DialogType> {};

// Builds three layers: a lower dialog, the parameter's type stacked on it, then c in place of that
// one. The stack must hold 2 entries, and closing c must lead straight to the lower one.
TEST_P(ReplaceTest, ReplacedDialogIsNeverShownAgain) {
  tp::Handle<Dialog> below = Show(DialogType::YesNo);
  Settle();
  tp::Handle<Dialog> replaced = Show(GetParam(), DialogShow::STACK);
  Settle();
  tp::Handle<Dialog> c = Show(DialogType::Ok, DialogShow::REPLACE_CURRENT);
  // Checked before settling, because a brief return of the lower dialog would no longer be visible
  // afterwards.
  EXPECT_FALSE(below->gameObject()->activeSelf()) << "not re-shown on the way";
  Settle();
  EXPECT_FALSE(replaced);
  EXPECT_EQ(controller_->current, c.get());
  ASSERT_EQ(Stack().size(), 2u);

  c->Close();
  Settle();
  EXPECT_EQ(controller_->current, below.get());
  EXPECT_TRUE(below->IsShowing());
  below->Close();
  Settle();
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(closed_, 1);
}

INSTANTIATE_TEST_SUITE_P(HideAnimation, ReplaceTest, ::testing::Values(DialogType::Pause, kInstant),
                         [](const auto& info) { return info.param == DialogType::Pause ? "Animated" : "Instant"; });

// Shows B while A is hiding but still current, so STACK meets a dialog on its way out. A must
// finish its close and not return after B. One closed notice serves both, since B was up when A
// went.
TEST_F(DialogTest, ShowingOverADialogThatIsClosingDropsIt) {
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  Settle();
  a->Close();  // its hide animation runs; it is still the current dialog
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::Ok));
  tp::Handle<Dialog> b = Show(DialogType::YesNo, DialogShow::STACK);
  Settle();
  EXPECT_FALSE(a) << "its close went on to the end";
  b->Close();
  Settle();
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(closed_, 1);
}

// A screen is loaded before the dialogs are shown, so the copies hang under its root and go with
// it. The next load must empty the stack and raise a single closed notice for both.
TEST_F(DialogTest, SceneLoadDropsTheDialogsItDestroyed) {
  engine_->scenes().Register(5, "Screen", [](tp::GameObject& root) { root.CreateChild("Content"); });
  engine_->scenes().Register(6, "Next", [](tp::GameObject& root) { root.CreateChild("Content"); });
  engine_->scenes().LoadScene(5);
  engine_->StepFrames(1);
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  Settle();
  tp::Handle<Dialog> b = Show(DialogType::YesNo, DialogShow::STACK);
  Settle();
  EXPECT_EQ(a->gameObject()->parent(), engine_->scenes().activeRoot()) << "copies belong to the screen";

  engine_->scenes().LoadScene(6);
  engine_->StepFrames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(controller_->IsDialogShowing());
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(overlay_->enabled());

  tp::Handle<Dialog> c = Show(DialogType::Ok, DialogShow::STACK);
  Settle();
  c->Close();
  Settle();
  EXPECT_EQ(closed_, 2);
  EXPECT_EQ(opened_, 3) << "nothing destroyed was shown again";
}

// No scene is loaded when the dialog is shown, so it outlives the load. The overlay goes off all
// the same: after a load, its state does not tell whether a dialog is showing.
TEST_F(DialogTest, OverlayFollowsTheNoticesAndSwitchesOffAtASceneLoad) {
  EXPECT_FALSE(overlay_->enabled());
  tp::Handle<Dialog> a = Show(DialogType::Ok);
  EXPECT_TRUE(overlay_->enabled());
  engine_->scenes().Register(5, "Screen", [](tp::GameObject&) {});
  engine_->scenes().LoadScene(5);  // the dialog lives on: the controller and the dialog are persistent here
  engine_->StepFrames(1);
  EXPECT_TRUE(a);
  EXPECT_FALSE(overlay_->enabled());
}

// The report is tied to the request and not to the dialog's appearance. The two steps bracket its
// moment: nothing after 1.35 s, both entries after 1.45 s. Each entry holds the kind, its number,
// the level number and the score.
TEST_F(DialogTest, WinReportFollowsTheWinDialogEvenWhenItIsRefused) {
  auto* ads = canvas_->CreateChild("Ads")->AddComponent<FakeAdManager>();
  Show(DialogType::Ok);
  tp::LogCapture log;
  controller_->ShowDialog(DialogType::Win, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  EXPECT_TRUE(log.Contains("----- Win"));
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::Ok)) << "refused";
  engine_->StepSeconds(1.35);
  EXPECT_TRUE(ads->reports.empty());
  engine_->StepSeconds(0.1);
  EXPECT_EQ(ads->reports, (std::vector<std::string>{"page 4 1 0", "action 4 1 0"}));
}

// Reaches the refusal in two ways: an emptied slot through the int overload, and a raw 40 through
// the DialogType overload.
TEST_F(DialogTest, MissingTemplateIsRefusedWithAnError) {
  controller_->baseDialogs[static_cast<size_t>(DialogType::Settings)] = nullptr;
  tp::LogCapture log;
  controller_->ShowDialog(static_cast<int>(DialogType::Settings));
  controller_->ShowDialog(static_cast<DialogType>(40), DialogShow::STACK);
  EXPECT_FALSE(controller_->IsDialogShowing());
  EXPECT_TRUE(log.Contains("no dialog template for type 4"));
  EXPECT_TRUE(log.Contains("no dialog template for type 40"));
}

TEST_F(DialogTest, YesNoAndOkDialogsCarryTheirTextsAndCallTheirListeners) {
  std::vector<std::string> calls;
  controller_->ShowYesNoDialog("Sure?", "Really replay?", [&] { calls.push_back("yes"); },
                               [&] { calls.push_back("no"); }, DialogShow::STACK);
  auto* yesNo = dynamic_cast<YesNoDialog*>(controller_->current.get());
  ASSERT_NE(yesNo, nullptr);
  EXPECT_EQ(yesNo->title->text(), "Sure?");
  EXPECT_EQ(yesNo->message->text(), "Really replay?");
  Settle();
  yesNo->OnNoClick();
  Settle();
  EXPECT_EQ(calls, std::vector<std::string>{"no"});
  EXPECT_FALSE(controller_->IsDialogShowing());

  controller_->ShowOkDialog("", "Saved.", [&] { calls.push_back("ok"); }, DialogShow::STACK);
  auto* ok = dynamic_cast<OkDialog*>(controller_->current.get());
  ASSERT_NE(ok, nullptr);
  Settle();
  EXPECT_FALSE(ok->titleBand->activeSelf()) << "no title, no band";
  plays_.clear();
  ok->OnOkClick();
  // Checked without stepping the clock, so the listener has to run inside the click and not after
  // the hide animation.
  EXPECT_EQ(calls, (std::vector<std::string>{"no", "ok"}));
  EXPECT_EQ(Clips(), (std::vector<std::string>{"button_default", "button_default"}));
  Settle();
  EXPECT_FALSE(controller_->IsDialogShowing());
}

// Swaps the kInstant template for one with no Animator at all; the fixture's own has one with an
// idle state. Close must still finish, within one frame.
TEST_F(DialogTest, DialogWithoutAnAnimatorCanStillBeClosed) {
  controller_->baseDialogs[static_cast<size_t>(kInstant)] = [] {
    auto root = std::make_unique<tp::GameObject>("Bare");
    root->AddComponent<Dialog>();
    return root;
  };
  tp::Handle<Dialog> d = Show(kInstant);
  EXPECT_TRUE(d->IsShowing());
  d->Close();
  engine_->StepFrames(1);
  EXPECT_FALSE(d);
  EXPECT_EQ(closed_, 1);
}

// Assembled by hand, without the controller. The two lists are filled in step, so index i names a
// button and the content that belongs to it.
TEST_F(DialogTest, TabDialogShowsOnlyTheSelectedContent) {
  tp::GameObject* o = canvas_->CreateChild("Tabs");
  auto* tabs = o->AddComponent<TabDialog>();
  for (int i = 0; i < 3; ++i) {
    tabs->tabButtons.emplace_back(o->CreateChild("Button" + std::to_string(i)));
    tabs->tabContents.emplace_back(o->CreateChild("Content" + std::to_string(i)));
  }
  tabs->SetCurrentTab(2);
  EXPECT_EQ(tabs->currentTab, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs->tabContents[static_cast<size_t>(i)]->activeSelf(), i == 2) << i;
  plays_.clear();
  tabs->SetCurrentTab(2);
  EXPECT_TRUE(plays_.empty()) << "the same tab again changes nothing";
}

}  // namespace
}  // namespace dialogs_test
