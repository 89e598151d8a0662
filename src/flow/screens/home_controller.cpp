// HomeController: mode choice, the continue point and the settings panel.
#include "flow/screens/home_controller.h"

#include "ads/ad_manager.h"
#include "flow/level_number.h"
#include "flow/main_controller.h"
#include "flow/marlune_utils.h"
#include "flow/prefs.h"
#include "flow/sound.h"
#include "platform/engine/input.h"
#include "platform/tween/tween.h"
#include "puzzle/level_lookup.h"
#include "puzzle/rules/level.h"
#include "support/back_key.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

using rules::Const;
using rules::LevelMode;
using rules::ToString;
using support::CUtils;
using ads::AdManager;
namespace back_key = support::back_key;
namespace screens = support::screens;

namespace flow {

namespace {

// Runs the home screen on the progress store: Start shows the stored continue point and slides the
// play button in, and the click handlers write the chosen mode, world and level back before they
// load the next scene. The settings panel opens and closes through one method, which the buttons
// and the back key can share. Sound and ads are optional: each use first checks that an instance
// is published.
void PlayClick() {
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

}  // namespace

void HomeController::Start() {
  BaseController::Start();
  if (tp::GameObject* card = settingsCard.get()) settingsCardHome_ = card->localPosition();
  if (tp::Image* icon = playIcon.get())
    icon->SetSprite(Prefs::continuePlayMode() == ToString(LevelMode::Star) ? starIcon : classicIcon);
  if (tp::Text* label = continueLabel.get()) label->SetText(ContinueText());
  if (tp::GameObject* play = playButton.get()) {
    // In the screen's own frame: the screen may be drawn smaller (a banner's room made or given back) while the
    // button slides, and it must come to rest at its place on the screen.
    tp::Vec3 p = play->localPosition();
    play->SetLocalPosition({p.x - kSlide, p.y, p.z});
    tp::Tween::MoveBy(play, {.position = tp::Vec3{kSlide, 0, 0},
                             .time = kSlideTime,
                             .delay = kSlideDelay,
                             .ease = tp::Ease::EaseOutBack,
                             .isLocal = true});
  }
  SetMusic();
  if (AdManager::instance) AdManager::instance->RunActions(kPage, CurrentLevelNumber(), 0);
}

std::string HomeController::ContinueText() {
  // Checked first because a point past the end would be printed as a world that does not exist.
  // Stored indexes count from 0, so world 0 and level 2 read as World 1 and Level 3.
  if (!ContinuePointIsPlayable()) return Prefs::continuePlayMode() + "  \xC2\xB7  every world done";
  return Prefs::continuePlayMode() + "  \xC2\xB7  World " + std::to_string(Prefs::continuePlayWorld() + 1) +
         "  \xC2\xB7  Level " + std::to_string(Prefs::continuePlayLevel() + 1);
}

void HomeController::OnClick(int index) {
  if (index == STAR || index == CLASSIC) {
    // Stored before the load because the world list reads the current mode to fill its cards.
    Prefs::SetCurrentMode(std::string(ToString(index == STAR ? LevelMode::Star : LevelMode::Classic)));
    CUtils::LoadScene(screens::kWorldList, true);
  }
  PlayClick();
}

bool HomeController::ContinuePointIsPlayable() {
  const int world = Prefs::continuePlayWorld();
  const int level = Prefs::continuePlayLevel();
  return world >= 0 && world < Const::NUMWORLD && level >= 0 && level < Const::NUMLEVEL;
}

void HomeController::OnPlayClick() {
  // Past the last level of the last world the continue point names a world without levels: play resumes the
  // last level of the last world instead. A level the lookup cannot find is never started: the world list of
  // the mode opens then.
  const MainController::LevelRef resume = MainController::PlayableContinuePoint();
  Prefs::SetCurrentMode(resume.mode);
  const bool playable = puzzle::GetLevel(resume.mode, resume.world, resume.level) != nullptr;
  if (playable) {
    Prefs::SetCurrentWorld(resume.world);
    Prefs::SetCurrentLevel(resume.level);
  }
  if (tp::GameObject* play = playButton.get()) {
    tp::Tween::MoveBy(play, {.position = tp::Vec3{kSlide, 0, 0},
                             .time = kSlideTime,
                             .ease = tp::Ease::EaseInBack,
                             .isLocal = true});
  }
  CUtils::LoadScene(playable ? screens::kGame : screens::kWorldList, true);
  PlayClick();
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::Actiontype::Menu_Play, CurrentLevelNumber(), 0);
}

void HomeController::Update() {
  if (!SettingsShowing() || !tp::Input::GetKeyDown(tp::Key::Back) || back_key::OverlayTookIt()) return;
  // Records the frame before closing: afterwards the panel is inactive, so SettingsShowing can no
  // longer tell others that this key press was used.
  backKeyFrame_ = tp::Time::frameCount();
  OnSettingsCLick(false);
}

void HomeController::OnSettingsCLick(bool _status) {
  PlayClick();
  if (tp::GameObject* panel = _gSeetingsObj.get()) {
    // Must be read before SetActive, which changes activeSelf. Opening a panel that is already
    // open therefore does not restart the card's flight.
    const bool opening = _status && !panel->activeSelf();
    panel->SetActive(_status);
    if (tp::GameObject* card = settingsCard.get(); card && opening) {
      // The card rises from below the screen into its place.
      tp::Tween::Stop(card);
      // A quick close and reopen can catch the card in mid-flight, so it is put back in its place
      // before the new flight starts.
      card->SetLocalPosition(settingsCardHome_);
      const tp::Vec3 p = settingsCardHome_;
      tp::Tween::MoveFrom(card, {.position = tp::Vec3{p.x, p.y - tp::Camera::kCanvasHeight, p.z},
                                 .time = 0.35f,
                                 .ease = tp::Ease::EaseOutBack,
                                 .isLocal = true});
    }
  }
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::Settings, CurrentLevelNumber(), 0);
}

void HomeController::OnPrivacyClick() {
  if (AdManager::instance) AdManager::instance->PrivayPolicyClick();
}

}  // namespace flow
