// The daily page's layout, with the page's fields set as the scene editor would. Paths the harness taps:
// Canvas/Daily/Today/PlayButton, Canvas/Daily/Calendar/Day_0 .. Day_34 (this week's Sunday last),
// Canvas/Daily/CodeButton, and in the code panel Canvas/CodePanel/Card/CodeField, .../PasteButton,
// .../PlayButton, .../CancelButton; Canvas/Header/BackButton goes home.
#include "scenes/daily_scene.h"

#include <string>

#include "flow/daily/daily_page.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/resources.h"
#include "puzzle/rules/level_code.h"
#include "scenes/common_prefabs.h"
#include "scenes/menu_parts.h"
#include "support/scene_index.h"

using flow::Music;
namespace daily = flow::daily;
namespace screens = support::screens;

namespace scenes {
namespace {

using daily::DailyPage;

// Heights of the page's three blocks, which must stay clear of one another: the today card ends at
// 322 - 116 = 206, above the weekday letters, whose top is at 168, and the code button's top edge
// is at -392.
constexpr float kTodayY = 322, kCalendarTop = 150, kCodeButtonY = -440;
// The step is the cell plus a gap of 12; seven columns take 6 * 92 + 80 = 632 of the calendar's
// 720.
constexpr float kCell = 80, kCellStep = 92;
constexpr float kStarStep = 23;

// Binds a page method that takes no arguments. The handle is resolved at the click, so a page that
// is gone by then is skipped.
void OnClick(tp::Button* button, DailyPage* page, void (DailyPage::*action)()) {
  tp::Handle<DailyPage> p(page);
  button->onClick.AddListener([p, action] {
    if (DailyPage* x = p.get()) (x->*action)();
  });
}

// Lays out the card and gives the page its labels, which start empty for the page to fill.
void BuildToday(tp::GameObject* daily, DailyPage* page) {
  tp::Image* card = layout::Picture(daily, "Today", "ui/card_world", {640, 232}, {0, kTodayY}, true);
  tp::GameObject* c = card->gameObject();
  layout::Picture(c, "Icon", "ui/icon_calendar", {64, 64}, {-262, 56});
  page->todayTitle = layout::Label(c, "Title", "", 36, {480, 52}, {14, 58}, true, tp::Text::HAlign::Left);
  page->todayInfo = layout::Label(c, "Info", "", 26, {560, 40}, {0, 6}, false, tp::Text::HAlign::Left,
                                  tp::theme::kTextMuted);
  page->todayResult = layout::Label(c, "Result", "", 26, {340, 72}, {-100, -62}, false, tp::Text::HAlign::Left);
  // The result is 340 wide around -100, so it ends at x 70, and the play button starts at 82.
  // Wrapping keeps a long result from running under the button.
  page->todayResult->SetWrap(true);
  auto play = layout::MakeButton(c, "PlayButton", "ui/button_primary", {212, 88}, {188, -62}, "Play", "", 34);
  // The caption is handed over as well, so the page can change the button's wording.
  page->playCaption = play.caption;
  OnClick(play.button, page, &DailyPage::OnPlayToday);
}

// Fills the grid row by row, with Monday on the left. Cell i lies in column i % 7 and row i / 7: i
// = 34 is column 6, row 4, at x 276 and y 150 - 64 - 368 = -282.
void BuildCalendar(tp::GameObject* daily, DailyPage* page) {
  tp::GameObject* calendar = layout::Node(daily, "Calendar", {720, 560}, {0, 0});
  static constexpr const char* kLetters[] = {"M", "T", "W", "T", "F", "S", "S"};
  // Column 3 is the centre, so columns 0 and 6 land at -276 and 276.
  auto xOf = [](int column) { return kCellStep * static_cast<float>(column - 3); };
  for (int d = 0; d < 7; ++d) {
    layout::Label(calendar, std::string("Weekday") + std::to_string(d), kLetters[d], 26, {kCell, 36},
                  {xOf(d), kCalendarTop}, true, tp::Text::HAlign::Center, tp::theme::kTextMuted);
  }
  // The faces are loaded once and shared by the page for all days; a cell is built with the open
  // face and can be switched to another later.
  const tp::SpritePtr open = tp::Resources::LoadSprite("ui/day_open");
  page->solvedFace = tp::Resources::LoadSprite("ui/day_passed");
  page->todayFace = tp::Resources::LoadSprite("ui/day_current");
  page->openFace = open;
  // The index goes straight into page->cells, so that array must have room for 7 * kWeeks entries.
  for (int i = 0; i < 7 * DailyPage::kWeeks; ++i) {
    const float y = kCalendarTop - 64 - kCellStep * static_cast<float>(i / 7);
    tp::Image* face = layout::Picture(calendar, "Day_" + std::to_string(i), "ui/day_open", {kCell, kCell}, {xOf(i % 7), y});
    // The Button is on this image's object, so the image has to accept touches for a tap to reach
    // it.
    face->SetRaycastTarget(true);
    tp::GameObject* o = face->gameObject();
    auto* button = o->AddComponent<tp::Button>();
    // A reference, so the assignments below fill the page's own entry and not a copy.
    DailyPage::DayCell& cell = page->cells[static_cast<std::size_t>(i)];
    cell.face = face;
    cell.button = button;
    cell.number = layout::Label(o, "Number", "", 30, {72, 40}, {0, 10}, true, tp::Text::HAlign::Center,
                                tp::theme::kTextDark);
    // Three slots, the earned stars over them, as on the level grid.
    tp::GameObject* row = layout::Node(o, "Stars", {3 * kStarStep, 24}, {0, -21});
    // Slots and stars use the same picture; the faint tint at 0.22 alpha is what makes a slot read
    // as empty.
    tp::Color slot = tp::theme::kTextDark;
    slot.a = 0.22f;
    // Object names count from 1 and cell.stars from 0: s = 0 gives Slot1 and Star1 at x -23,
    // stored in stars[0].
    for (int s = 0; s < 3; ++s) {
      const tp::Vec2 at{kStarStep * static_cast<float>(s - 1), 0};
      layout::Picture(row, "Slot" + std::to_string(s + 1), "board10/star", {24, 24}, at)->SetColor(slot);
      tp::Image* star = layout::Picture(row, "Star" + std::to_string(s + 1), "board10/star", {24, 24}, at);
      cell.stars[static_cast<std::size_t>(s)] = star->gameObject();
    }
    cell.starRow = row;
    // OnClick cannot pass an argument, so the day's listener is written out here. It captures i by
    // value, which gives each button its own day.
    tp::Handle<DailyPage> p(page);
    button->onClick.AddListener([p, i] {
      if (DailyPage* x = p.get()) x->OnDayClick(i);
    });
  }
}

// Builds the dimmer, then the card over it with the field, the message and three buttons. The page
// receives the parts it has to read or change.
void BuildCodePanel(tp::GameObject* canvas, DailyPage* page) {
  // On the canvas, not in the page's area that a banner shrinks: the dimmer covers the whole screen.
  tp::GameObject* panel = layout::Node(canvas, "CodePanel", menu::kCanvas);
  tp::Image* dim = layout::Solid(panel, "Dim", tp::theme::kShade, menu::kCanvas);
  dim->SetOpacity(0.72f);
  auto* dimButton = dim->gameObject()->AddComponent<tp::Button>();
  // A press scale of 1 keeps the full-screen dimmer from shrinking under the finger and baring the
  // screen's edges.
  dimButton->SetPressScale(1);
  // A tap beside the card closes the panel, through the same method as Cancel.
  OnClick(dimButton, page, &DailyPage::OnCodeClose);

  tp::Image* card = layout::Picture(panel, "Card", "ui/panel_card", {640, 540}, {0, 120}, true);
  // Without this a tap on the card's empty area would fall through to the dimmer and close the
  // panel.
  card->SetRaycastTarget(true);
  tp::GameObject* c = card->gameObject();
  layout::Picture(c, "TitleBand", "ui/panel_title", {640, 110}, {0, 215}, true);
  layout::Label(c, "Title", "Play a code", 40, {500, 64}, {0, 220}, true);

  // Three lines hold the largest board's code with its dashes.
  tp::Image* face = layout::Picture(c, "CodeField", "ui/input_field", {560, 128}, {0, 78}, true);
  face->SetRaycastTarget(true);
  auto* field = face->gameObject()->AddComponent<tp::InputField>();
  // The limit is the rules' own constant, so the field follows when the code format grows.
  field->SetCharacterLimit(static_cast<int>(rules::kMaxLevelCodeText));
  tp::Text* text = layout::Label(face->gameObject(), "Text", "", 24, {528, 110}, {0, 0}, false);
  text->SetWrap(true);
  field->SetTextComponent(text);
  tp::Text* placeholder = layout::Label(face->gameObject(), "Placeholder", "1ABCD-EFGHJ-...", 24, {528, 60}, {0, 0},
                                        false, tp::Text::HAlign::Center, tp::theme::kTextMuted);
  field->SetPlaceholder(placeholder->gameObject());
  page->codeField = field;
  tp::Handle<DailyPage> typed(page);
  // Inside the listener `text` is the string typed, not the label of the same name outside it.
  field->onValueChanged.AddListener([typed](const std::string& text) {
    if (DailyPage* p = typed.get()) p->OnCodeTyped(text);
  });

  page->codeMessage = layout::Label(c, "Message", "", 26, {560, 96}, {0, -50}, false, tp::Text::HAlign::Center,
                                    tp::theme::kTextMuted);
  page->codeMessage->SetWrap(true);

  // Buttons 180 wide at -200, 0 and 200 leave gaps of 20, and the row spans 580 of the card's 640.
  auto paste = layout::MakeButton(c, "PasteButton", "ui/button_secondary", {180, 88}, {-200, -170}, "Paste", "", 30);
  OnClick(paste.button, page, &DailyPage::OnCodePaste);
  auto cancel = layout::MakeButton(c, "CancelButton", "ui/button_secondary", {180, 88}, {0, -170}, "Cancel", "", 30);
  OnClick(cancel.button, page, &DailyPage::OnCodeClose);
  auto play = layout::MakeButton(c, "PlayButton", "ui/button_primary", {180, 88}, {200, -170}, "Play", "", 30);
  OnClick(play.button, page, &DailyPage::OnCodePlay);
  page->codePanel = panel;
}

// The page component is made before the blocks, because the builders write into its fields. The
// code panel comes after the page's content and the toast last, so that they lie on top.
void BuildDaily(tp::GameObject& root) {
  tp::GameObject* canvas = menu::MakeCanvas(root);
  auto header = menu::MakeHeader(canvas, "Daily puzzle", "");
  menu::AddBackJump(header.back.object, screens::kHome);

  tp::GameObject* daily = layout::Node(canvas, "Daily", menu::kCanvas);
  auto* page = daily->AddComponent<DailyPage>();
  menu::SetUpController(*page, canvas, Music::Type::Background1);
  // The node that gives way to a banner is the page's area alone; the header and the code panel
  // hang on the canvas beside it.
  page->affectedByAd = daily;
  // The header is built with an empty subtitle, and the page uses that line for the streak.
  page->streakText = header.subtitle;

  BuildToday(daily, page);
  BuildCalendar(daily, page);
  auto code = layout::MakeButton(daily, "CodeButton", "ui/button_secondary", {360, 96}, {0, kCodeButtonY},
                                 "Play a code", "", 34);
  OnClick(code.button, page, &DailyPage::OnCodeOpen);
  // The button's lower edge is at -488 and the hint's top at -516 + 18 = -498, so 10 remain
  // between them.
  layout::Label(daily, "CodeHint", "Levels shared as codes open here", 24, {600, 36}, {0, kCodeButtonY - 76}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  BuildCodePanel(canvas, page);

  canvas->AddChild(prefabs::MakeToast());
}

}  // namespace

void RegisterDailyScene(tp::SceneManager& scenes) { scenes.Register(screens::kDaily, "Daily", BuildDaily); }

}  // namespace scenes
