// ChosenLevelPlay: loads the chosen level into the board and answers the board's notices for it.
#include "flow/daily/chosen_level_play.h"

#include <array>
#include <vector>

#include "flow/buttons/goto_scene.h"
#include "flow/daily/chosen_level.h"
#include "flow/daily/daily_record.h"
#include "flow/daily/daily_today.h"
#include "flow/daily/finish_card.h"
#include "flow/main_controller.h"
#include "platform/engine/log.h"
#include "puzzle/board.h"
#include "support/scene_index.h"
#include "support/timer.h"

namespace daily {
namespace {

// The bar closes up over the hidden skip button's place: the buttons left share the bar's width evenly.
void CloseUpBar(const tp::GameObject& skip) {
  tp::GameObject* bar = skip.parent();
  if (!bar) return;
  std::vector<tp::GameObject*> shown;
  for (const char* name : {"UndoButton", "RedoButton", "HintButton", "PauseButton"})
    if (tp::GameObject* b = bar->Find(name)) shown.push_back(b);
  // With one button the step below would divide by zero, and with none front() would have nothing
  // to refer to.
  if (shown.size() < 2) return;
  // The outermost buttons keep their places and the others are spread evenly between them. Buttons
  // at x -200, -100, 100 and 200 get a step of 400 / 3, about 133.3, and end at -200, -66.7, 66.7
  // and 200.
  const float left = shown.front()->localPosition().x, right = shown.back()->localPosition().x;
  const float step = (right - left) / static_cast<float>(shown.size() - 1);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    tp::Vec3 at = shown[i]->localPosition();
    at.x = left + step * static_cast<float>(i);
    shown[i]->SetLocalPosition(at);
  }
}

}  // namespace

std::string ChosenLevelPlay::ShortDayName(int dayNumber) {
  static constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};
  const rules::CalendarDate d = rules::DateOfDay(dayNumber);
  // Months count from 1 and the table from 0, so month 1 reads entry 0, "January".
  return std::to_string(d.day) + " " + kMonths[static_cast<std::size_t>(d.month - 1)];
}

std::string ChosenLevelPlay::DayName(int dayNumber) {
  return std::string(rules::ToString(rules::WeekdayOf(dayNumber))) + " " + ShortDayName(dayNumber);
}

void ChosenLevelPlay::Start() {
  const Choice* choice = ChosenLevel::Current();
  if (!choice) return;  // a world's level: the main controller plays it
  Board* board = Board::instance.get();
  if (!board || !choice->level) {
    tp::Log::Error("Daily: the game screen has no board, or the chosen level is missing");
    return;
  }
  Board::LevelInfo info;
  if (choice->kind == Choice::Kind::Daily) {
    info.worldName = "Daily";
    info.levelName = ShortDayName(rules::DayNumber(choice->date));
    // A day without a readable result leaves bestMove at LevelInfo's own default.
    if (const auto stored = Record::ResultOf(choice->date)) info.bestMove = stored->moves;
  } else {
    info.worldName = "Shared";
    // The header has room for a short name, so the code's first five characters stand for it; a
    // shorter code is taken whole.
    info.levelName = choice->code.substr(0, 5);
  }
  // The listeners are added before LoadLevel, so a notice sent while the level loads would already
  // find them.
  board->onPathComplete.AddListener(tp::WhileAlive(this, &ChosenLevelPlay::OnPathComplete));
  board->onBallArrived.AddListener(tp::WhileAlive(this, [](ChosenLevelPlay& p, int) {
    // The card waits kCardDelay after the ball arrives. The inner WhileAlive covers that wait, in
    // which the screen may be left and this component destroyed.
    Timer::Schedule(&p, kCardDelay, tp::WhileAlive(&p, &ChosenLevelPlay::ShowCard));
  }));
  board->onCue.AddListener(&MainController::PlayCue);
  board->onHintVideoRequest.AddListener(&MainController::AskHintVideo);
  board->LoadLevel(choice->level, info);

  if (tp::GameObject* skip = skipButton.get()) {
    skip->SetActive(false);
    CloseUpBar(*skip);
  }
  // This holds for a level from a code as well: back leads to the daily page, and loading that
  // page lets the choice go.
  if (tp::GameObject* back = backKey.get())
    if (GotoScene* jump = back->GetComponent<GotoScene>()) jump->sceneIndex = screens::kDaily;
  tp::Log::Info("---- Daily: playing " + (choice->kind == Choice::Kind::Daily ? rules::FormatDate(choice->date) : choice->code));
}

// Keeps the moves and stars for ShowCard, which runs later from a timer and gets no arguments. A
// daily finish is recorded here rather than with the card, so leaving before the card shows does
// not lose it.
void ChosenLevelPlay::OnPathComplete(int moves, int stars) {
  moves_ = moves;
  stars_ = stars;
  if (MainController* c = MainController::instance.get()) c->isComplete = true;
  const Choice* choice = ChosenLevel::Current();
  if (choice && choice->kind == Choice::Kind::Daily && choice->level) {
    Record::RecordFinish(choice->date, {moves, choice->level->targetMove, stars}, Today::Date());
  }
}

void ChosenLevelPlay::ShowCard() {
  FinishCard* card = finishCard.get();
  const Choice* choice = ChosenLevel::Current();
  // The choice is read again after the delay, since a scene load in between may have cleared it.
  if (!card || !choice || !choice->level) return;
  FinishCard::Content content;
  content.result = FinishCard::ResultLine(moves_, choice->level->targetMove);
  content.stars = stars_;
  if (choice->kind == Choice::Kind::Daily) {
    content.title = "Daily puzzle solved";
    content.subtitle = DayName(rules::DayNumber(choice->date));
    const rules::CalendarDate today = Today::Date();
    // The date is compared at the finish, not at the start: a puzzle still being played when the
    // date changes counts as an earlier day.
    if (choice->date == today) {
      content.streak = FinishCard::StreakLine(Record::ShownStreak(today), Record::Streak().best);
    } else {
      content.streak = "An earlier day: it keeps its stars, not the streak";
    }
  } else {
    content.title = "Level solved";
    content.subtitle = "A shared level";
  }
  card->Show(content);
}

}  // namespace daily
