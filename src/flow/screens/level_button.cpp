// LevelButton: reads the frontier and the stars of its level from the progress store.
#include "flow/screens/level_button.h"

#include <string>

#include "ads/ad_manager.h"
#include "flow/level_number.h"
#include "flow/prefs.h"
#include "flow/sound.h"
#include "puzzle/level_lookup.h"
#include "platform/ui/pulse.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

namespace {

void Show(const tp::Handle<tp::GameObject>& o, bool on) {
  if (tp::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

LevelButton::State LevelButton::StateFor(int level, int unlockedLevel) {
  if (level < unlockedLevel) return State::Passed;
  return level == unlockedLevel ? State::Current : State::Locked;
}

void LevelButton::Start() {
  level = gameObject()->GetSiblingIndex();
  if (tp::Text* text = levelName.get()) text->SetText(std::to_string(level + 1));
  state_ = StateFor(level, Prefs::unlockedLevel());

  const bool open = state_ != State::Locked;
  if (tp::Image* image = background.get())
    image->SetSprite(state_ == State::Passed ? passed : state_ == State::Current ? current : locked);
  if (tp::Button* b = button.get()) b->SetInteractable(open);
  if (tp::Text* text = levelName.get()) text->gameObject()->SetActive(open);
  Show(starsBack, open);
  Show(stars, state_ == State::Passed);
  Show(lockIcon, !open);

  const int n = Prefs::GetNumStar(Prefs::currentWorld(), level);
  Show(star1, n > 0);
  Show(star2, n > 1);
  Show(star3, n > 2);

  if (state_ == State::Current) {
    // The pulse redraws only the square's area, and rests while the player is away.
    auto* pulse = gameObject()->AddComponent<tp::Pulse>();
    pulse->peak = {kPulseScale, kPulseScale, 1};
    pulse->swingTime = kPulseTime;
    pulse->ease = tp::Ease::EaseInOutSine;
    pulse->Play();
  }
  if (tp::Button* b = button.get()) b->onClick.AddListener([this] { OnClick(); });
}

void LevelButton::OnClick() {
  // A level the lookup cannot find is never started (the lookup's error line says why): the world list of the
  // mode opens instead, as the home screen's play button does.
  const bool playable = Marlune::Utils::GetLevel(Prefs::currentMode(), Prefs::currentWorld(), level) != nullptr;
  if (playable) Prefs::SetCurrentLevel(level);
  CUtils::LoadScene(playable ? screens::kGame : screens::kWorldList, true);
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::Actiontype::LvlSelection_Play, CurrentLevelNumber(), 0);
}
