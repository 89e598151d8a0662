// The daily entry on the home screen and the chosen level's parts on the game screen.
#include "scenes/daily_prefabs.h"

#include "flow/daily/chosen_level_play.h"
#include "flow/daily/daily_entry.h"
#include "flow/daily/finish_card.h"
#include "platform/engine/camera.h"
#include "platform/ui/button.h"
#include "scenes/layout_kit.h"

namespace daily = flow::daily;

namespace scenes::prefabs {

namespace {

constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};
constexpr float kCardWidth = 560, kCardHeight = 620, kBand = 104;

// The listener keeps a handle instead of the raw pointer, so a click after the component has gone
// finds null and does nothing.
template <class C>
void OnClick(tp::Button* button, C* component, void (C::*action)()) {
  tp::Handle<C> c(component);
  button->onClick.AddListener([c, action] {
    if (C* x = c.get()) (x->*action)();
  });
}

}  // namespace

// Positions are relative to the button's centre. The icon's centre is at -220 + 48 = -172 and its
// right edge at -146; both labels are 320 wide around 36, so their text starts at -124.
void AddDailyEntry(tp::GameObject* home, tp::Vec2 at) {
  constexpr float kWidth = 440, kHeight = 92, kIcon = 52;
  auto parts = layout::MakeButton(home, "DailyButton", "ui/button_secondary", {kWidth, kHeight}, at);
  layout::Picture(parts.object, "Icon", "ui/icon_calendar", {kIcon, kIcon}, {-kWidth / 2 + 48, 3});
  layout::Label(parts.object, "Caption", "Daily puzzle", 30, {320, 40}, {36, 16}, true, tp::Text::HAlign::Left);
  tp::Text* detail = layout::Label(parts.object, "Detail", "", 21, {320, 30}, {36, -18}, false, tp::Text::HAlign::Left,
                                   tp::theme::kTextMuted);
  auto* entry = parts.object->AddComponent<daily::DailyEntry>();
  entry->detail = detail;
  OnClick(parts.button, entry, &daily::DailyEntry::OnClick);
}

// Builds the finish card first, because the ChosenLevelPlay made at the end needs a pointer to it.
// The skip button and the back key belong to the caller and are only referenced here.
void AddChosenLevelPlay(tp::GameObject* game, tp::GameObject* canvas, tp::GameObject* skipButton, tp::GameObject* backKey) {
  // The finish card over everything on the game screen, hidden until a chosen level is finished.
  tp::GameObject* panel = layout::Node(canvas, "FinishCard", kCanvas);
  tp::Image* dim = layout::Solid(panel, "Dim", tp::theme::kShade, kCanvas);
  dim->SetOpacity(0.62f);
  dim->SetRaycastTarget(true);  // the finished board behind takes no taps
  tp::Image* cardFace = layout::Picture(panel, "Card", "ui/panel_card", {kCardWidth, kCardHeight}, {0, 20}, true);
  cardFace->SetRaycastTarget(true);
  tp::GameObject* card = cardFace->gameObject();
  // Turns a distance from the card's top edge into a centre-based y: the half height is 310, so
  // row(46) is 264 and row(520) is -210.
  auto row = [](float fromTop) { return kCardHeight / 2 - fromTop; };
  layout::Picture(card, "TitleBand", "ui/panel_title", {kCardWidth, kBand}, {0, row(kBand / 2)}, true);

  auto* finish = panel->AddComponent<daily::FinishCard>();
  finish->panel = panel;
  finish->card = card;
  finish->title = layout::Label(card, "Title", "", 36, {kCardWidth - 60, 64}, {0, row(46)}, true);
  finish->subtitle = layout::Label(card, "Subtitle", "", 28, {kCardWidth - 60, 40}, {0, row(138)}, false,
                                   tp::Text::HAlign::Center, tp::theme::kTextMuted);
  tp::GameObject* stars = layout::Node(card, "Stars", {360, 120}, {0, row(230)});
  // The slots stand at x -116, 0 and 116, the middle one 12 higher. A star is its slot's child at
  // the same size, so it covers the slot exactly and moves with it. finish->stars is filled from
  // left to right, and its index depends on that order.
  for (int i = 0; i < 3; ++i) {
    const float x = 116.0f * static_cast<float>(i - 1);
    tp::Image* slot = layout::Picture(stars, "Slot" + std::to_string(i), "ui/star_slot", {96, 96}, {x, i == 1 ? 12.0f : 0.0f});
    tp::Image* star = layout::Picture(slot->gameObject(), "Star", "ui/star_big", {96, 96});
    finish->stars.emplace_back(star->gameObject());
  }
  finish->result = layout::Label(card, "Result", "", 30, {kCardWidth - 60, 44}, {0, row(330)}, true);
  finish->streak = layout::Label(card, "Streak", "", 26, {kCardWidth - 60, 40}, {0, row(382)}, false,
                                 tp::Text::HAlign::Center, tp::theme::kGold);
  // Two buttons 230 wide at -128 and 128 leave a gap of 26 between them.
  auto replay = layout::MakeButton(card, "ReplayButton", "ui/button_secondary", {230, 96}, {-128, row(520)}, "Replay");
  OnClick(replay.button, finish, &daily::FinishCard::OnReplayClick);
  auto done = layout::MakeButton(card, "DoneButton", "ui/button_primary", {230, 96}, {128, row(520)}, "Done");
  OnClick(done.button, finish, &daily::FinishCard::OnDoneClick);
  // Hidden once everything is wired. FinishCard sits on this panel and goes inactive with it,
  // which is why ChosenLevelPlay gets a node of its own under `game`.
  panel->SetActive(false);

  auto* play = layout::Node(game, "ChosenLevel", {})->AddComponent<daily::ChosenLevelPlay>();
  play->skipButton = skipButton;
  play->backKey = backKey;
  play->finishCard = finish;
}

}  // namespace scenes::prefabs
