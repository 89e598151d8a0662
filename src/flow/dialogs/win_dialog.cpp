// WinDialog: the title, the star sequence and the next button.
#include "flow/dialogs/win_dialog.h"

#include <algorithm>
#include <string>

#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "flow/sound.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "puzzle/board.h"
#include "puzzle/rules/level.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

using rules::Const;
using puzzle::Board;
using support::CUtils;
namespace screens = support::screens;

namespace flow {

void WinDialog::Start() {
  Dialog::Start();
  if (tp::Text* t = levelName.get()) t->SetText("level " + std::to_string(Prefs::currentLevel() + 1));
  // Without a MainController the level counts as solved.
  const bool skipped = MainController::instance && MainController::instance->skipped;
  if (tp::Text* t = caption.get()) t->SetText(skipped ? kSkippedCaption : kCompleteCaption);
  // A skip earns no stars: the stars stored earlier still show, but a level never solved shows the skip mark
  // instead of three empty slots.
  const bool noStars = Prefs::GetNumStar(Prefs::currentWorld(), Prefs::currentLevel()) <= 0;
  // Row and mark are exact opposites. A skipped level with two stars from an earlier win shows the
  // row under the "Level skipped" caption; only a skip with no stars shows the mark.
  if (tp::GameObject* row = starRow.get()) row->SetActive(!(skipped && noStars));
  if (tp::GameObject* mark = skippedMark.get()) mark->SetActive(skipped && noStars);
  StartSequence(StarSequence());
}

tp::Sequence WinDialog::StarSequence() {
  // The clamp keeps RevealStar inside `stars`: with three pictures, a stored 5 gives 3 and a
  // negative value gives 0.
  const int count = std::clamp(Prefs::GetNumStar(Prefs::currentWorld(), Prefs::currentLevel()), 0,
                               static_cast<int>(stars.size()));
  for (auto& star : stars)
    if (tp::GameObject* s = star.get()) s->SetActive(false);
  // Three stars start at about 0.5, 0.8 and 1.1 seconds. The step equals the tween time, so each
  // star lands roughly as the next one sets off.
  co_await tp::Wait(kFirstStarDelay);
  for (int i = 0; i < count; ++i) {
    RevealStar(i);
    co_await tp::Wait(kStarStep);
  }
  const int moves = Board::instance ? Board::instance->currentMove() : 0;
  tp::Log::Error("---- Moves = " + std::to_string(moves));
}

// `index` must be below `stars.size()`; StarSequence sees to that. A destroyed star skips the
// animation but still sounds its note.
void WinDialog::RevealStar(int index) {
  tp::GameObject* star = stars[static_cast<size_t>(index)].get();
  if (star) {
    star->SetActive(true);
    // The resting place has to be read before the star is lifted, since it is the target of the
    // move.
    const tp::Vec3 home = star->localPosition();
    star->SetLocalPosition(home + tp::Vec3{0, kStarRise, 0});
    star->SetLocalScale({kStarStartScale, kStarStartScale, 1});
    // The fade's callback holds a handle because the image may be destroyed while the tween is
    // still running.
    tp::Handle<tp::Image> picture(star->GetComponent<tp::Image>());
    if (tp::Image* p = picture.get()) p->SetOpacity(kStarStartOpacity);
    tp::Tween::MoveTo(star, {.position = home, .time = kStarTweenTime, .isLocal = true});
    tp::Tween::ScaleTo(star, {.scale = tp::Vec3{1, 1, 1}, .time = kStarTweenTime});
    tp::Tween::ValueTo(star, {.from = kStarStartOpacity,
                              .to = 1,
                              .time = kStarTweenTime,
                              .ignoreTimeScale = true,
                              .onUpdate = [picture](float a) {
                                if (tp::Image* p = picture.get()) p->SetOpacity(a);
                              }});
  }
  static constexpr Sound::Others kNotes[] = {Sound::Others::Star1, Sound::Others::Star2, Sound::Others::Star3};
  // A fourth or later star repeats the third note.
  if (Sound::instance) Sound::instance->Play(kNotes[std::min(index, 2)], 1);
}

void WinDialog::OnNextClick() {
  // One press moves one level on, however often the button is tapped while the screen fades.
  if (nextClicked_) return;
  nextClicked_ = true;
  const int level = Prefs::currentLevel();
  if (level < Const::NUMLEVEL - 1) {
    Prefs::SetCurrentLevel(level + 1);
    CUtils::LoadScene(screens::kGame, true);
  } else {
    CUtils::LoadScene(screens::kHome, true);
  }
  Close();
}

}  // namespace flow
