// The dialog cards: one card builder, one animator (Idle, Show, Hide), and each dialog's contents.
#include "scenes/dialog_prefabs.h"

#include <functional>
#include <string>

#include "flow/buttons/button_goto_scene.h"
#include "flow/buttons/button_quit_game.h"
#include "flow/buttons/button_replay.h"
#include "flow/currency/currency_ballance.h"
#include "flow/dialogs/dialog_controller.h"
#include "flow/dialogs/dialog_overlay.h"
#include "flow/dialogs/ok_dialog.h"
#include "flow/dialogs/pause_dialog.h"
#include "flow/dialogs/quit_game_dialog.h"
#include "flow/dialogs/rate_dialog.h"
#include "flow/dialogs/skip_level_dialog.h"
#include "flow/dialogs/win_dialog.h"
#include "flow/dialogs/yes_no_dialog.h"
#include "platform/engine/camera.h"
#include "platform/tween/ease.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/window_cover.h"
#include "scenes/layout_kit.h"
#include "support/scene_index.h"

using flow::ButtonGotoScene;
using flow::ButtonQuitGame;
using flow::ButtonReplay;
using flow::CurrencyBallance;
using flow::Dialog;
using flow::DialogController;
using flow::DialogOverlay;
using flow::DialogType;
using flow::MyButton;
using flow::OkDialog;
using flow::PauseDialog;
using flow::QuitGameDialog;
using flow::RateDialog;
using flow::SkipLevelDialog;
using flow::WinDialog;
using flow::YesNoDialog;
namespace screens = support::screens;

namespace scenes::prefabs {
namespace {

// Cards and overlay share this full-canvas size; a card's visible face is a smaller child in the
// middle of it.
constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};
constexpr float kCardWidth = 560;
constexpr float kBandHeight = 104;
constexpr float kPillHeight = 96;
constexpr float kShowTime = 0.28f, kHideTime = 0.18f;
// A card grows in from 0.86 and shrinks out to 0.94. The hide is the shorter and slighter of the
// two movements.
constexpr float kShowFromScale = 0.86f, kHideToScale = 0.94f;
constexpr float kOverlayOpacity = 0.62f;

// ---- the animator every card shares ------------------------------------------------------------------------

void PoseCard(tp::GameObject& root, float alpha, float scale) {
  // Alpha goes to the root's group, so face, texts and buttons fade as one. Scale goes to the
  // child found by the name "Card", which must match the name MakeCard gives it. A root lacking
  // either part is left as it is in that respect.
  if (auto* group = root.GetComponent<tp::CanvasGroup>()) group->SetAlpha(alpha);
  if (tp::GameObject* card = root.Find("Card")) card->SetLocalScale({scale, scale, 1});
}

// OutBack runs a little past 1 before it settles, so the card swells slightly over full size and
// comes to rest at scale 1. Opacity uses OutQuad, which does not overshoot.
tp::AnimationClip ShowClip() {
  return {kShowTime, false, [](tp::GameObject& o, float t) {
            PoseCard(o, tp::ease::OutQuad(t), kShowFromScale + (1 - kShowFromScale) * tp::ease::OutBack(t));
          }};
}

// Starts from the pose Show ends in, alpha 1 and scale 1, so there is no jump. At t = 0.5 alpha is
// still 0.75 and the scale 0.97; the end is alpha 0 at 0.94.
tp::AnimationClip HideClip() {
  return {kHideTime, false, [](tp::GameObject& o, float t) {
            PoseCard(o, 1 - tp::ease::InQuad(t), 1 + (kHideToScale - 1) * t);
          }};
}

// A transition waits for a trigger or, with whenFinished and an empty trigger, for the end of the
// clip in `from`.
tp::AnimatorTransition Transition(const std::string& from, const std::string& to, const std::string& trigger,
                                  bool whenFinished = false) {
  tp::AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.trigger = trigger;
  t.whenFinished = whenFinished;
  return t;
}

// Idle poses nothing: a new card waits transparent for "show", and a shown one rests where Show left it.
void AddAnimator(tp::GameObject* root, Dialog* dialog) {
  auto* animator = root->AddComponent<tp::Animator>();
  animator->AddState(Dialog::kIdleState, {0, false, nullptr});
  animator->AddState("Show", ShowClip());
  animator->AddState("Hide", HideClip());
  animator->SetDefaultState(Dialog::kIdleState);
  animator->AddTransition(Transition(Dialog::kIdleState, "Show", Dialog::kShowTrigger));
  // Show falls back to Idle by itself. That step matters for closing: Hide can be entered from
  // Idle alone, so a card still in Show has no direct way into Hide.
  animator->AddTransition(Transition("Show", Dialog::kIdleState, "", true));
  animator->AddTransition(Transition(Dialog::kIdleState, "Hide", Dialog::kHideTrigger));
  // Keeps the cards moving while game time stands still, as it may behind a pause card.
  animator->SetUpdateMode(tp::Animator::UpdateMode::Unscaled);
  dialog->anim = animator;
  // The dialog gets a clip of its own from the same builder, so its hide has the same length and
  // look as the animator's.
  dialog->hidingAnimation = HideClip();
}

// ---- the card ------------------------------------------------------------------------------------------------

template <class D>
struct Card {
  // Owns the whole tree. The raw pointers below point into it and are valid for as long as it
  // lives, also after the root has been moved out to the caller.
  std::unique_ptr<tp::GameObject> root;
  D* dialog = nullptr;
  tp::GameObject* card = nullptr;
  tp::GameObject* band = nullptr;
  tp::Text* title = nullptr;
  float height = 0;
  // y of a row measured from the card's top edge.
  float Row(float fromTop) const { return height / 2 - fromTop; }
};

// Makes the frame of a dialog: a transparent full-canvas root with the component D and the
// animator, and on it the card face with its title band. The band is flush with the top edge: at
// height 440 its centre is at 220 - 52 = 168. Callers add their contents to `card` and place them
// with Row.
template <class D>
Card<D> MakeCard(const std::string& name, float height, const std::string& title) {
  Card<D> c;
  c.height = height;
  auto root = std::make_unique<tp::GameObject>(name);
  root->SetSize(kCanvas);
  root->AddComponent<tp::CanvasGroup>()->SetAlpha(0);
  c.dialog = root->AddComponent<D>();
  AddAnimator(root.get(), c.dialog);

  tp::Image* card = layout::Picture(root.get(), "Card", "ui/panel_card", {kCardWidth, height}, {}, true);
  card->SetRaycastTarget(true);  // taps on the card stay on the card
  c.card = card->gameObject();
  c.band = layout::Picture(c.card, "TitleBand", "ui/panel_title", {kCardWidth, kBandHeight},
                           {0, height / 2 - kBandHeight / 2}, true)
               ->gameObject();
  c.title = layout::Label(c.band, "Title", title, 38, {kCardWidth - 80, 70}, {0, 6}, true);
  // Moving the unique_ptr does not move the object, so the pointers already stored in c remain
  // good.
  c.root = std::move(root);
  return c;
}

// Returns the label so that a dialog can keep it and change the text. It wraps within 470, since a
// question may need more than one line.
tp::Text* Message(tp::GameObject* card, const std::string& text, float y, float height = 110) {
  tp::Text* t = layout::Label(card, "Message", text, 32, {kCardWidth - 90, height}, {0, y}, false,
                              tp::Text::HAlign::Center, tp::theme::kText);
  t->SetWrap(true);
  return t;
}

// A pill button with the click sound (MyButton) and `action` after it.
template <class B = MyButton>
B* Pill(tp::GameObject* parent, const std::string& name, const std::string& caption, bool primary, tp::Vec2 at,
        float width, std::function<void()> action = nullptr) {
  auto parts = layout::MakeButton(parent, name, primary ? "ui/button_primary" : "ui/button_secondary",
                                  {width, kPillHeight}, at, caption);
  B* b = parts.object->AddComponent<B>();
  // An empty `action` adds no listener. That suits a B that does the work itself, such as
  // ButtonQuitGame; B is returned so that callers can set its options.
  if (action) parts.button->onClick.AddListener(std::move(action));
  return b;
}

// A round icon button of the bottom-bar kind.
template <class B = MyButton>
B* RoundIcon(tp::GameObject* parent, const std::string& name, const std::string& icon, tp::Vec2 at,
             std::function<void()> action = nullptr) {
  auto parts = layout::MakeButton(parent, name, "ui/button_round", {112, 112}, at, "", icon);
  // The icon pointer is checked before use. When there is one, it is set to 64 inside the button
  // of 112 and raised by 2.
  if (parts.icon) {
    parts.icon->gameObject()->SetSize({64, 64});
    parts.icon->gameObject()->SetLocalPosition({0, 2, 0});
  }
  B* b = parts.object->AddComponent<B>();
  if (action) parts.button->onClick.AddListener(std::move(action));
  return b;
}

// Wraps a dialog method for a button. The dialog is held by handle and looked up at the click, so
// a late click on a destroyed dialog does nothing.
template <class D>
std::function<void()> Call(D* dialog, void (D::*method)()) {
  tp::Handle<D> d(dialog);
  return [d, method] {
    if (D* x = d.get()) (x->*method)();
  };
}

// Dialog is named explicitly because the two arguments would otherwise deduce different types, the
// concrete dialog from the pointer and Dialog from &Dialog::Close, and the call would not compile.
template <class D>
std::function<void()> CloseOf(D* dialog) {
  return Call<Dialog>(dialog, &Dialog::Close);
}

// Centres and width of a button pair: each button reaches from 12 to 244 on its side, leaving 24
// between them and 36 to the card's edge.
constexpr float kPairX = 128, kPairWidth = 232;

// A question card: title, message, and a pair of buttons (the answer on the right); returns the card.
template <class D>
Card<D> Question(const std::string& name, const std::string& title, const std::string& message) {
  // At height 440 the message is centred at Row(200) = 20 and reaches down to -35; buttons at
  // Row(352) = -132 have their top at -84, so the two stay apart.
  Card<D> c = MakeCard<D>(name, 440, title);
  // Decided at compile time: a dialog type with a `message` field receives the label, while for
  // other types the label is simply fixed text. A plain if would not compile for types without the
  // field.
  if constexpr (requires { c.dialog->message; }) c.dialog->message = Message(c.card, message, c.Row(200));
  else Message(c.card, message, c.Row(200));
  return c;
}

// Shared by the pause and win cards, so both go home by the same faded route.
void ConfigureButtonGotoHome(ButtonGotoScene* home) {
  home->sceneIndex = screens::kHome;
  home->useScreenFader = true;
}

}  // namespace

// ---- the simple dialogs --------------------------------------------------------------------------------------

std::unique_ptr<tp::GameObject> MakeOkDialog() {
  // Title and message are built empty; the dialog gets title, band and message so that the texts
  // can be set for the occasion.
  Card<OkDialog> c = Question<OkDialog>("OkDialog", "", "");
  c.dialog->title = c.title;
  c.dialog->titleBand = c.band;
  Pill(c.card, "OkButton", "OK", true, {0, c.Row(352)}, kPairWidth, Call(c.dialog, &OkDialog::OnOkClick));
  return std::move(c.root);
}

// Differs from the OK card in its two answers, which both report to the dialog instead of merely
// closing it.
std::unique_ptr<tp::GameObject> MakeYesNoDialog() {
  Card<YesNoDialog> c = Question<YesNoDialog>("YesNoDialog", "", "");
  c.dialog->title = c.title;
  c.dialog->titleBand = c.band;
  // The answers play their own sound (YesNoDialog), so these are plain buttons.
  auto no = layout::MakeButton(c.card, "NoButton", "ui/button_secondary", {kPairWidth, kPillHeight},
                               {-kPairX, c.Row(352)}, "NO");
  no.button->onClick.AddListener(Call(c.dialog, &YesNoDialog::OnNoClick));
  auto yes = layout::MakeButton(c.card, "YesButton", "ui/button_primary", {kPairWidth, kPillHeight},
                                {kPairX, c.Row(352)}, "YES");
  yes.button->onClick.AddListener(Call(c.dialog, &YesNoDialog::OnYesClick));
  return std::move(c.root);
}

std::unique_ptr<tp::GameObject> MakeQuitGameDialog() {
  Card<QuitGameDialog> c = Question<QuitGameDialog>("QuitGameDialog", "Quit", "Do you want to leave the game?");
  // NO just closes the card. QUIT gets no action here, because ButtonQuitGame on the button
  // carries the behaviour.
  Pill(c.card, "NoButton", "NO", false, {-kPairX, c.Row(352)}, kPairWidth, CloseOf(c.dialog));
  Pill<ButtonQuitGame>(c.card, "YesButton", "QUIT", true, {kPairX, c.Row(352)}, kPairWidth);
  return std::move(c.root);
}

std::unique_ptr<tp::GameObject> MakeRateDialog() {
  Card<RateDialog> c = Question<RateDialog>("RateDialog", "Rate Tilepath",
                                            "Enjoying the puzzles? A rating in the store helps a lot.");
  // LATER goes through OnNoClick and not CloseOf, so the dialog learns of the refusal.
  Pill(c.card, "NoButton", "LATER", false, {-kPairX, c.Row(352)}, kPairWidth, Call(c.dialog, &RateDialog::OnNoClick));
  Pill(c.card, "YesButton", "RATE", true, {kPairX, c.Row(352)}, kPairWidth, Call(c.dialog, &RateDialog::OnYesClick));
  return std::move(c.root);
}

// Starts from MakeCard because it has no message. The rows are 116 apart with buttons 96 high,
// which leaves 20 between them; the last one ends at -210, 50 above the card's lower edge.
std::unique_ptr<tp::GameObject> MakePauseDialog() {
  Card<PauseDialog> c = MakeCard<PauseDialog>("PauseDialog", 520, "Paused");
  constexpr float kWide = 360;
  Pill(c.card, "ResumeButton", "RESUME", true, {0, c.Row(190)}, kWide, CloseOf(c.dialog));
  auto* replay = Pill<ButtonReplay>(c.card, "ReplayButton", "REPLAY", false, {0, c.Row(306)}, kWide);
  // Replay from the pause card is set to ask first; the win card's replay button does not set this
  // flag.
  replay->showConfirmDialog = true;
  replay->useScreenFader = true;
  ConfigureButtonGotoHome(Pill<ButtonGotoScene>(c.card, "HomeButton", "HOME", false, {0, c.Row(422)}, kWide));
  return std::move(c.root);
}

// ---- the win card --------------------------------------------------------------------------------------------

std::unique_ptr<tp::GameObject> MakeWinDialog() {
  Card<WinDialog> c = MakeCard<WinDialog>("WinDialog", 560, "level");
  // The title label doubles as the level's name, so the "level" passed above is just the text it
  // starts with.
  c.dialog->levelName = c.title;
  // The back key does not close the win card: behind it is a finished board with nothing left to do.
  c.dialog->enableEscape = false;

  tp::GameObject* row = layout::Node(c.card, "Stars", {420, 150}, {0, c.Row(210)});
  // The stars go into the dialog from left to right at x -136, 0 and 136. They start hidden inside
  // their slots, so the empty slots show until a star is switched on.
  for (int i = 0; i < 3; ++i) {
    const float x = 136.0f * static_cast<float>(i - 1);
    const float lift = i == 1 ? 18.0f : 0.0f;  // the middle star sits a little higher, as on a podium
    tp::Image* slot = layout::Picture(row, "Slot" + std::to_string(i), "ui/star_slot", {124, 124}, {x, lift});
    tp::Image* star = layout::Picture(slot->gameObject(), "Star", "ui/star_big", {124, 124});
    star->gameObject()->SetActive(false);
    c.dialog->stars.emplace_back(star->gameObject());
  }
  c.dialog->starRow = tp::Handle<tp::GameObject>(row);
  // Occupies the same place as the star row, Row(210) = 70, so the two are not meant to be visible
  // together. The mark starts hidden, and the dialog holds both.
  tp::Image* mark = layout::Picture(c.card, "SkippedMark", "ui/icon_skip", {112, 112}, {0, c.Row(210)});
  mark->gameObject()->SetActive(false);
  c.dialog->skippedMark = tp::Handle<tp::GameObject>(mark->gameObject());
  c.dialog->caption = layout::Label(c.card, "Caption", WinDialog::kCompleteCaption, 30, {kCardWidth - 80, 44},
                                    {0, c.Row(330)}, false, tp::Text::HAlign::Center, tp::theme::kTextMuted);

  // The whole button row shares y 280 - 448 = -168. It has no slack on the right: Replay ends at x
  // 4 and NEXT begins there, so widening one means moving the other.
  const float buttons = c.Row(448);
  ConfigureButtonGotoHome(RoundIcon<ButtonGotoScene>(c.card, "HomeButton", "ui/icon_home", {-182, buttons}));
  auto* replay = RoundIcon<ButtonReplay>(c.card, "ReplayButton", "ui/icon_replay", {-52, buttons});
  replay->useScreenFader = true;
  Pill(c.card, "NextButton", "NEXT", true, {122, buttons}, 236, Call(c.dialog, &WinDialog::OnNextClick));
  return std::move(c.root);
}

// ---- the skip card -------------------------------------------------------------------------------------------

std::unique_ptr<tp::GameObject> MakeSkipLevelDialog() {
  Card<SkipLevelDialog> c = MakeCard<SkipLevelDialog>("SkipLevelDialog", 600, "Skip Level");
  // The {0} marks where the price goes, and the dialog keeps the label so that it can be filled
  // in. The height is 90 instead of the usual 110 to leave room for the wallet: the text ends at
  // 75 and the box begins at 54.
  c.dialog->message = Message(c.card, "Skip this level for {0} rubies?", c.Row(180), 90);

  tp::Image* wallet = layout::Picture(c.card, "Balance", "ui/panel_box", {300, 72}, {0, c.Row(282)}, true);
  layout::Label(wallet->gameObject(), "Caption", "YOU HAVE", 22, {150, 40}, {-60, 0}, true,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  // Runs from x 20 to 140, between the caption's end at 15 and the box's edge at 150.
  // CurrencyBallance on the same object supplies the number.
  tp::Text* balance = layout::Label(wallet->gameObject(), "Value", "", 36, {120, 50}, {80, 0}, true,
                                    tp::Text::HAlign::Center, tp::theme::kGold);
  balance->gameObject()->AddComponent<CurrencyBallance>();

  // As wide as the pair below including its gap: 2 * 232 + 24 = 488, the distance from -244 to
  // 244.
  auto* video = Pill(c.card, "VideoButton", "WATCH A VIDEO", false, {0, c.Row(388)}, 2 * kPairWidth + 24,
                     Call(c.dialog, &SkipLevelDialog::OnWatchVideo));
  // Pill returns the MyButton component, so the tp::Button is fetched from the shared object for
  // the dialog.
  c.dialog->videoButton = video->gameObject()->GetComponent<tp::Button>();

  Pill(c.card, "CancelButton", "CANCEL", false, {-kPairX, c.Row(508)}, kPairWidth, CloseOf(c.dialog));
  auto yes = layout::MakeButton(c.card, "SkipButton", "ui/button_primary", {kPairWidth, kPillHeight},
                                {kPairX, c.Row(508)}, "SKIP");
  yes.button->onClick.AddListener(Call(c.dialog, &SkipLevelDialog::OnYes));  // plays its own sound
  return std::move(c.root);
}

// ---- the overlay and the controller ------------------------------------------------------------------------

std::unique_ptr<tp::GameObject> MakeDialogOverlay() {
  auto root = std::make_unique<tp::GameObject>("DialogOverlay");
  root->SetSize(kCanvas);
  auto* image = root->AddComponent<tp::Image>();
  image->SetColor(tp::theme::kShade);
  // Set in advance although the image is off, so that enabling it is enough to show the shade at
  // 0.62.
  image->SetOpacity(kOverlayOpacity);
  image->SetEnabled(false);  // blocks touches to the screen only while a dialog is open
  root->AddComponent<tp::WindowCover>();  // edge to edge, however wide the window
  root->AddComponent<DialogOverlay>()->overlay = image;
  return root;
}

// Returns one builder function for each dialog type, indexed by the enum's value; no card is built
// here. The size comes from SkipLevel, so a type with a higher value would be written past the end
// unless the size is raised with it.
std::vector<tp::Template> StandardDialogTemplates() {
  std::vector<tp::Template> t(static_cast<size_t>(DialogType::SkipLevel) + 1);
  // The explicit reference return type matters: without it the lambda would return a copy and the
  // assignments below would be lost.
  auto at = [&t](DialogType type) -> tp::Template& { return t[static_cast<size_t>(type)]; };
  at(DialogType::QuitGame) = MakeQuitGameDialog;
  at(DialogType::Pause) = MakePauseDialog;
  at(DialogType::YesNo) = MakeYesNoDialog;
  at(DialogType::Ok) = MakeOkDialog;
  at(DialogType::RateGame) = MakeRateDialog;
  at(DialogType::Win) = MakeWinDialog;
  at(DialogType::SkipLevel) = MakeSkipLevelDialog;
  return t;
}

// The controller receives the builders, not finished cards, and its object has the canvas size,
// like the cards.
std::unique_ptr<tp::GameObject> MakeDialogController() {
  auto root = std::make_unique<tp::GameObject>("Dialogs");
  root->SetSize(kCanvas);
  root->AddComponent<DialogController>()->baseDialogs = StandardDialogTemplates();
  return root;
}

// The overlay goes in first, so the shade lies beneath what is later placed under the controller.
// Both trees pass into the canvas's ownership.
void AddDialogs(tp::GameObject* canvas) {
  canvas->AddChild(MakeDialogOverlay());
  canvas->AddChild(MakeDialogController());
}

}  // namespace scenes::prefabs
