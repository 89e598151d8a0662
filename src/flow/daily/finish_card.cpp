// FinishCard: content, star reveal and the two ways on.
#include "flow/daily/finish_card.h"

#include <algorithm>

#include "flow/sound.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

using support::CUtils;
namespace screens = support::screens;

namespace flow::daily {

std::string FinishCard::ResultLine(int moves, int target) {
  const std::string m = std::to_string(moves) + (moves == 1 ? " move" : " moves");
  // Without a known optimum there is nothing to compare with, so the line is the move count alone.
  if (target <= 0) return m;
  if (moves <= target) return m + ": the fewest possible";
  return m + "; the fewest possible is " + std::to_string(target);
}

std::string FinishCard::StreakLine(int streak, int best) {
  std::string line = "Streak: " + std::to_string(streak) + (streak == 1 ? " day" : " days in a row");
  // Streak 3 with best 5 adds the best; when the two are equal it would only repeat the number.
  if (best > streak) line += "  \xC2\xB7  best " + std::to_string(best);
  return line;
}

bool FinishCard::Showing() const {
  const tp::GameObject* p = panel.get();
  return p && p->activeSelf();
}

void FinishCard::Show(const Content& content) {
  if (tp::Text* t = title.get()) t->SetText(content.title);
  if (tp::Text* t = subtitle.get()) t->SetText(content.subtitle);
  if (tp::Text* t = result.get()) t->SetText(content.result);
  if (tp::Text* t = streak.get()) {
    t->SetText(content.streak);
    // An empty streak text switches its object off, and a later Show with a text switches it on
    // again.
    t->gameObject()->SetActive(!content.streak.empty());
  }
  for (auto& s : stars)
    if (tp::GameObject* o = s.get()) o->SetActive(false);
  if (tp::GameObject* p = panel.get()) p->SetActive(true);
  if (tp::GameObject* c = card.get()) {
    // The resting place is read before the tween moves the card, which then starts one canvas
    // height below it and rises back.
    const tp::Vec3 home = c->localPosition();
    tp::Tween::MoveFrom(c, {.position = tp::Vec3{home.x, home.y - tp::Camera::kCanvasHeight, home.z},
                            .time = 0.4f,
                            .ease = tp::Ease::EaseOutBack,
                            .isLocal = true});
  }
  if (Sound::instance) Sound::instance->Play(Sound::Others::Win, 1);
  // RevealStars indexes the pictures without a check of its own, so the count is bounded here:
  // with three pictures, 5 becomes 3 and -1 becomes 0.
  StartSequence(RevealStars(std::clamp(content.stars, 0, static_cast<int>(stars.size()))));
}

tp::Sequence FinishCard::RevealStars(int count) {
  static constexpr Sound::Others kNotes[] = {Sound::Others::Star1, Sound::Others::Star2, Sound::Others::Star3};
  // The card's slide takes 0.4, so the first star at 0.5 lands on a resting card; the next follow
  // at 0.8 and 1.1.
  co_await tp::Wait(kFirstStarDelay);
  for (int i = 0; i < count; ++i) {
    if (tp::GameObject* s = stars[static_cast<std::size_t>(i)].get()) {
      s->SetActive(true);
      s->SetLocalScale({2.5f, 2.5f, 1});
      tp::Tween::ScaleTo(s, {.scale = tp::Vec3{1, 1, 1}, .time = 0.3f, .ease = tp::Ease::EaseOutBack});
    }
    // The note plays even where a picture is missing, and from the third star on it stays the last
    // one.
    if (Sound::instance) Sound::instance->Play(kNotes[std::min(i, 2)], 1);
    co_await tp::Wait(kStarStep);
  }
}

void FinishCard::OnReplayClick() {
  // Both buttons share this flag, so once either has asked for a scene, further presses on the
  // card do nothing.
  if (leaving_) return;
  leaving_ = true;
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
  CUtils::LoadScene(screens::kGame, true);  // the chosen level stays chosen while the game screen reloads
}

void FinishCard::OnDoneClick() {
  if (leaving_) return;
  leaving_ = true;
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
  CUtils::LoadScene(screens::kDaily, true);
}

}  // namespace flow::daily
