// DailyPage: the daily puzzle's screen. Today's puzzle (its board, the result so far, a play button), the
// streak, a calendar of the last five weeks (solved days with their stars, missed days that can still be
// played, today marked), and "Play a code", which opens a level from a typed or pasted code.
#pragma once

#include <array>
#include <string>

#include "flow/screens/base_controller.h"
#include "platform/engine/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "puzzle/rules/daily/calendar_date.h"

namespace flow::daily {

class DailyPage : public BaseController {
 public:
  static constexpr int kWeeks = 5;

  struct DayCell {
    tp::Handle<tp::Image> face;
    tp::Handle<tp::Text> number;
    tp::Handle<tp::Button> button;
    tp::Handle<tp::GameObject> starRow;
    std::array<tp::Handle<tp::GameObject>, 3> stars;
  };

  // Set by the layout. Cells run from the Monday kWeeks-1 weeks back to this week's Sunday.
  tp::Handle<tp::Text> streakText, todayTitle, todayInfo, todayResult;
  tp::Handle<tp::Text> playCaption;
  std::array<DayCell, 7 * kWeeks> cells;
  tp::SpritePtr solvedFace, todayFace, openFace;
  tp::Handle<tp::GameObject> codePanel;
  tp::Handle<tp::InputField> codeField;
  tp::Handle<tp::Text> codeMessage;

  void Start() override;
  // The back key closes the code panel first.
  void Update() override;

  void OnPlayToday();
  // A day of the calendar: today's or an earlier one (played again, or caught up; the streak counts only
  // today's).
  void OnDayClick(int index);
  void OnCodeOpen();
  void OnCodeClose();
  void OnCodePaste();
  // Typed text that is all code characters is shown in groups of five a line can break between.
  void OnCodeTyped(const std::string& text);
  static std::string TypedCodeShown(const std::string& text);
  // Reads the field: a level opens on the game screen, anything else is told in the message line.
  void OnCodePlay();

  // The day number of cell `index` on `today`'s calendar.
  static int DayOfCell(int index, int today);
  // "5x5 · Classic · 6 moves at best" or "5x5 · Star · three stars in 9 moves".
  static std::string PuzzleInfo(const rules::CalendarDate& date);
  bool CodePanelShowing() const;

 private:
  void Play(const rules::CalendarDate& date);
  void FillCell(int index, int today);
  bool leaving_ = false;
};

}  // namespace flow::daily
