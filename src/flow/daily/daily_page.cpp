// DailyPage: what the daily screen shows, and where its buttons lead.
#include "flow/daily/daily_page.h"

#include "flow/daily/chosen_level.h"
#include "flow/daily/chosen_level_play.h"
#include "flow/daily/daily_record.h"
#include "flow/daily/daily_today.h"
#include "flow/daily/puzzle_of_the_day.h"
#include "flow/sound.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/ui/theme.h"
#include "puzzle/rules/daily/daily_curve.h"
#include "puzzle/rules/level_code.h"
#include "support/back_key.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

namespace daily {

namespace {

// Fills the daily screen from the daily record and turns its buttons into a chosen level. Start
// sets the streak, today's texts and the calendar cells once. Playing a day and playing a code
// follow the same order: obtain the level, set leaving_, hand the level to ChosenLevel, load the
// game screen. A level that cannot be had therefore leaves the page usable, with a message. The
// code field's handlers reshape its text, while OnCodePlay decides whether it is a level.
void Click() {
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

std::string StarsText(int stars) { return std::to_string(stars) + (stars == 1 ? " star" : " stars"); }

}  // namespace

int DailyPage::DayOfCell(int index, int today) {
  // The weekday counts from Monday as 0. If today is a Wednesday with day number t, this week's
  // Monday is t - 2, cell 0 is t - 30, cell 30 is today and cell 34, the Sunday, is t + 4.
  const int monday = today - static_cast<int>(rules::WeekdayOf(today));
  return monday - 7 * (kWeeks - 1) + index;
}

std::string DailyPage::PuzzleInfo(const rules::CalendarDate& date) {
  const rules::DailyShape& shape = rules::ShapeOf(rules::WeekdayOf(rules::DayNumber(date)));
  std::string info = std::to_string(shape.size) + "x" + std::to_string(shape.size) + "  \xC2\xB7  " +
                     (shape.mode == LevelMode::Star ? "Star" : "Classic");
  // The target once the board is made (the home screen makes today's ahead).
  if (PuzzleOfTheDay::Ready(date)) {
    if (LevelPtr level = PuzzleOfTheDay::LevelFor(date)) {
      info += "  \xC2\xB7  " + std::string(shape.mode == LevelMode::Star ? "all three stars in " : "fewest ") +
              std::to_string(level->targetMove) + " moves";
    }
  }
  return info;
}

void DailyPage::Start() {
  BaseController::Start();
  const rules::CalendarDate today = Today::Date();
  const int day = rules::DayNumber(today);
  const StreakState streak = Record::Streak();
  const int shown = ShownStreak(streak, day);
  if (tp::Text* t = streakText.get()) {
    // The best streak is added only when it exceeds the running one: 3 running with a best of 7
    // reads "Streak: 3 days · best 7", while 7 and 7 shows no best. With no running streak the
    // best stands alone, and without either the line invites to play.
    t->SetText(shown > 0 ? "Streak: " + std::to_string(shown) + (shown == 1 ? " day" : " days") +
                               (streak.best > shown ? "  \xC2\xB7  best " + std::to_string(streak.best) : "")
                         : streak.best > 0 ? "Best streak: " + std::to_string(streak.best) + " days"
                                           : "A new puzzle every day");
  }
  if (tp::Text* t = todayTitle.get()) t->SetText(ChosenLevelPlay::DayName(day));
  if (tp::Text* t = todayInfo.get()) t->SetText(PuzzleInfo(today));
  const auto result = Record::ResultOf(today);
  if (tp::Text* t = todayResult.get()) {
    t->SetText(result ? "Solved in " + std::to_string(result->moves) + " moves (fewest " + std::to_string(result->target) +
                            ")  \xC2\xB7  " + StarsText(result->stars)
                      : "Not solved yet");
  }
  if (tp::Text* t = playCaption.get()) t->SetText(result ? "Play again" : "Play");
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) FillCell(i, day);
  if (tp::GameObject* panel = codePanel.get()) panel->SetActive(false);
  tp::Log::Error("---- Daily");
}

void DailyPage::FillCell(int index, int today) {
  DayCell& cell = cells[static_cast<std::size_t>(index)];
  const int day = DayOfCell(index, today);
  const rules::CalendarDate date = rules::DateOfDay(day);
  // Days to come are not looked up, so a result stored under a later date, as after the clock was
  // set back, does not show.
  const auto result = day <= today ? Record::ResultOf(date) : std::nullopt;
  if (tp::Text* t = cell.number.get()) {
    t->SetText(std::to_string(date.day));
    t->SetColor(result || day == today ? tp::theme::kTextDark : day < today ? tp::theme::kText : tp::theme::kTextMuted);
  }
  if (tp::Image* face = cell.face.get()) {
    // Solved goes before today: once today's puzzle is solved its cell takes the solved face.
    face->SetSprite(result ? solvedFace : day == today ? todayFace : openFace);
    face->SetOpacity(day > today ? 0.4f : 1);
  }
  // The validity check matters near the ends of the calendar's range, where a cell's day may have
  // no valid date.
  if (tp::Button* b = cell.button.get()) b->SetInteractable(day <= today && rules::IsValid(date));
  if (tp::GameObject* row = cell.starRow.get()) row->SetActive(result.has_value());
  // A result of 2 stars lights stars 0 and 1 and hides star 2. A solved day with 0 stars keeps its
  // row active with all three hidden.
  for (int s = 0; s < 3; ++s)
    if (tp::GameObject* star = cell.stars[static_cast<std::size_t>(s)].get()) star->SetActive(result && result->stars > s);
}

void DailyPage::Update() {
  // An overlay that has already used this key press keeps it; otherwise one press would close both
  // the overlay and the code panel.
  if (!CodePanelShowing() || !tp::Input::GetKeyDown(tp::Key::Back) || back_key::OverlayTookIt()) return;
  OnCodeClose();
}

bool DailyPage::CodePanelShowing() const {
  const tp::GameObject* panel = codePanel.get();
  return panel && panel->activeSelf();
}

void DailyPage::OnPlayToday() { Play(Today::Date()); }

void DailyPage::OnDayClick(int index) {
  if (index < 0 || index >= static_cast<int>(cells.size())) return;
  const int today = Today::DayNumber();
  const int day = DayOfCell(index, today);
  // A day to come is refused here too, whatever state its button is in.
  if (day > today) return;
  Play(rules::DateOfDay(day));
}

void DailyPage::Play(const rules::CalendarDate& date) {
  if (leaving_) return;
  Click();
  LevelPtr level = PuzzleOfTheDay::LevelFor(date);
  if (!level) {
    if (tp::Text* t = todayResult.get()) t->SetText("This day's puzzle could not be made");
    return;
  }
  // Set only once the level exists, so a day that could not be made can be tried again, while a
  // second click during the scene change is ignored.
  leaving_ = true;
  ChosenLevel::Set({Choice::Kind::Daily, std::move(level), date, {}});
  CUtils::LoadScene(screens::kGame, true);
}

void DailyPage::OnCodeOpen() {
  Click();
  if (tp::GameObject* panel = codePanel.get()) panel->SetActive(true);
  if (tp::Text* t = codeMessage.get()) t->SetText("Type or paste the code of a shared level.");
  if (tp::InputField* f = codeField.get()) f->ActivateInputField();
}

void DailyPage::OnCodeClose() {
  Click();
  if (tp::InputField* f = codeField.get()) f->DeactivateInputField();
  if (tp::GameObject* panel = codePanel.get()) panel->SetActive(false);
}

void DailyPage::OnCodePaste() {
  Click();
  tp::InputField* f = codeField.get();
  if (!f) return;
  // A code that reads is shown in groups a line can break between; anything else as it came, to be judged.
  const std::string pasted = tp::services::Os::ClipboardText();
  const auto read = rules::DecodeLevel(pasted);
  // Reading and encoding again gives the code in its standard spelling. Text that does not read
  // goes in unchanged, and OnCodePlay then gives the reason.
  f->SetText(read.ok() ? rules::GroupedCode(rules::EncodeLevel(*read).value(), ' ') : pasted);
}

// Drops spaces and hyphens, raises letters to capitals and groups the rest anew: "ab12-3cd"
// becomes "AB123 CD". Its own output comes back unchanged, which OnCodeTyped relies on to leave
// text that is already grouped alone. A single other character returns the whole text as typed,
// case and separators included.
std::string DailyPage::TypedCodeShown(const std::string& text) {
  std::string code;
  for (char ch : text) {
    if (ch == ' ' || ch == '-') continue;
    const char c = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return text;  // left as typed, to be judged
    code += c;
  }
  return rules::GroupedCode(code, ' ');
}

void DailyPage::OnCodeTyped(const std::string& text) {
  tp::InputField* f = codeField.get();
  const std::string shown = TypedCodeShown(text);
  if (f && shown != text) f->SetText(shown, false);
}

void DailyPage::OnCodePlay() {
  if (leaving_) return;
  Click();
  // Without a field the text is empty and goes through the same reading as a typed code.
  const std::string text = codeField ? codeField->text() : "";
  const auto read = rules::DecodeLevel(text);
  if (!read.ok()) {
    if (tp::Text* t = codeMessage.get()) t->SetText(read.error());
    return;
  }
  leaving_ = true;
  const std::string code = rules::GroupedCode(rules::EncodeLevel(*read).value());
  ChosenLevel::Set({Choice::Kind::Code, std::make_shared<const Level>(*read), {}, code});
  CUtils::LoadScene(screens::kGame, true);
}

}  // namespace daily
