// DailyEntry: the pill's text, today's board made ahead, and a launch code opened.
#include "flow/daily/daily_entry.h"

#include "flow/daily/chosen_level.h"
#include "flow/daily/daily_record.h"
#include "flow/daily/daily_today.h"
#include "flow/daily/puzzle_of_the_day.h"
#include "flow/sound.h"
#include "platform/engine/log.h"
#include "puzzle/rules/daily/daily_curve.h"
#include "puzzle/rules/level_code.h"
#include "support/c_utils.h"
#include "support/scene_index.h"
#include "support/timer.h"
#include "support/toast.h"

namespace daily {

// Fills the pill on the home screen, prepares today's board, and leads to the daily page or to a
// level from a launch code. Start tries the launch code first; when none opens, it sets the text
// and schedules MakeToday unless the board is ready. Both ways out set leaving_, so a later click
// does nothing.
std::string DailyEntry::DetailText() {
  const rules::CalendarDate today = Today::Date();
  const int streak = Record::ShownStreak(today);
  std::string text;
  if (Record::ResultOf(today)) {
    text = "Solved today";
  } else {
    const int day = rules::DayNumber(today);
    const rules::DailyShape& shape = rules::ShapeOf(rules::WeekdayOf(day));
    text = std::string(rules::ToString(shape.weekday)) + "  \xC2\xB7  " + std::to_string(shape.size) + "x" +
           std::to_string(shape.size) + " " + std::string(ToString(shape.mode));
  }
  if (streak > 0) text += "  \xC2\xB7  streak " + std::to_string(streak);
  return text;
}

void DailyEntry::Start() {
  if (OpenLaunchCode()) {
    leaving_ = true;
    return;
  }
  if (tp::Text* t = detail.get()) t->SetText(DetailText());
  if (PuzzleOfTheDay::Ready(Today::Date())) return;
  Timer::Schedule(this, kMakeDelay, tp::WhileAlive(this, &DailyEntry::MakeToday));
}

// The returned level is dropped: the call is made so that the board is ready when the daily page
// asks for it.
void DailyEntry::MakeToday() { PuzzleOfTheDay::LevelFor(Today::Date()); }

bool DailyEntry::OpenLaunchCode() {
  // The code is taken before it is read, so a refused one is not tried again when the home screen
  // next loads.
  const auto code = ChosenLevel::TakeLaunchCode();
  if (!code) return false;
  const auto read = rules::DecodeLevel(*code);
  if (!read.ok()) {
    tp::Log::Warning("Daily: the level code the game was opened with is refused: " + read.error());
    Toast::Show(read.error(), 4);
    return false;
  }
  // The code shown is encoded anew from the level that was read, so it does not depend on how the
  // link spelled it.
  const std::string shown = rules::GroupedCode(rules::EncodeLevel(*read).value());
  ChosenLevel::Set({Choice::Kind::Code, std::make_shared<const Level>(*read), {}, shown});
  return CUtils::LoadScene(screens::kGame, false);
}

void DailyEntry::OnClick() {
  if (leaving_) return;
  leaving_ = true;
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
  CUtils::LoadScene(screens::kDaily, true);
}

}  // namespace daily
