// The home screen's layout, with the controller's fields set as the scene editor would. Paths such as
// Canvas/Home/PlayButton and Canvas/Home/Settings/Card/MusicSwitch are what the harness taps.
#include "scenes/home_scene.h"

#include "flow/screens/audio_switches.h"
#include "flow/screens/home_controller.h"
#include "flow/screens/motif_drift.h"
#include "platform/services/os.h"
#include "platform/ui/button.h"
#include "platform/ui/resources.h"
#include "platform/ui/toggle.h"
#include "platform/ui/window_cover.h"
#include "scenes/common_prefabs.h"
#include "scenes/daily_prefabs.h"
#include "scenes/menu_parts.h"
#include "scenes/retention_prefabs.h"
#include "support/scene_index.h"

using flow::HomeController;
using flow::MotifDrift;
using flow::Music;
using flow::ToggleMusic;
using flow::ToggleSound;
namespace screens = support::screens;

namespace scenes {
namespace {

constexpr float kTitleY = 392, kPlayY = 20, kModesY = -300, kDailyY = -430, kCornerY = -548;

// The faint board motif behind the title drifts and sways slowly for a few seconds, then rests.
void Drift(tp::GameObject* motif) { motif->AddComponent<MotifDrift>(); }

// A pill with a small icon before its caption.
layout::ButtonParts ModeButton(tp::GameObject* parent, const std::string& name, const std::string& sprite,
                               const std::string& caption, const std::string& icon, float x) {
  constexpr float kIcon = 48, kGap = 16;
  // MakeButton has to run first with a non-empty caption: the width measured below comes from the
  // finished Text, and an empty caption would leave parts.caption null.
  auto parts = layout::MakeButton(parent, name, sprite, {292, 104}, {x, kModesY}, caption, "", 36);
  // Icon and caption together are centred on the pill.
  const float width = kIcon + kGap + parts.caption->preferredWidth();
  // With a caption 100 wide, width is 164 and left is -82: the icon is centred at -58 and the text
  // starts at -18, after 48 units of icon and 16 of gap.
  const float left = -width / 2;
  layout::Picture(parts.object, "Icon", icon, {kIcon, kIcon}, {left + kIcon / 2, 3});
  parts.caption->SetAlignment(tp::Text::HAlign::Left, tp::Text::VAlign::Middle);
  // The box is the measured text width plus 4 spare units. The position adds half of that same
  // widened box, so with left alignment the text still starts exactly one gap after the icon;
  // change both expressions together.
  parts.caption->gameObject()->SetSize({width - kIcon - kGap + 4, 104});
  parts.caption->gameObject()->SetLocalPosition({left + kIcon + kGap + (width - kIcon - kGap + 4) / 2, 4, 0});
  return parts;
}

// One row of the settings card: icon, name and the switch at the right.
tp::Toggle* SwitchRow(tp::GameObject* card, const std::string& name, const std::string& caption,
                      const std::string& icon, float y) {
  // Across the 580-wide card the icon covers -222 to -158, the label -136 to 104 and the switch
  // 110 to 230, so the three don't overlap. A longer caption has just 6 units before it meets the
  // switch.
  layout::Picture(card, name + "Icon", icon, {64, 64}, {-190, y});
  layout::Label(card, name + "Label", caption, 38, {240, 64}, {-16, y}, true, tp::Text::HAlign::Left);
  // A clear hit area carrying the two pictures, one shown at a time.
  tp::GameObject* object = layout::Solid(card, name + "Switch", {0, 0, 0, 0}, {120, 64}, {170, y})->gameObject();
  // Picture turns raycasts off on both images, so taps go to the clear parent that carries the
  // Toggle, whichever picture is showing.
  tp::Image* on = layout::Picture(object, "On", "ui/switch_on", {120, 64});
  tp::Image* off = layout::Picture(object, "Off", "ui/switch_off", {120, 64});
  auto* toggle = object->AddComponent<tp::Toggle>();
  toggle->SetGraphics(on->gameObject(), off->gameObject());
  return toggle;
}

tp::GameObject* BuildSettings(tp::GameObject* home, HomeController* controller) {
  tp::GameObject* panel = layout::Node(home, "Settings", menu::kCanvas);
  tp::Image* dim = layout::Solid(panel, "Dim", tp::theme::kShade, menu::kCanvas);
  dim->SetOpacity(0.72f);
  // Edge to edge, also while the home screen is drawn smaller above a banner.
  dim->gameObject()->AddComponent<tp::WindowCover>();
  auto* dimButton = dim->gameObject()->AddComponent<tp::Button>();
  dimButton->SetPressScale(1);

  tp::Image* card = layout::Picture(panel, "Card", "ui/panel_card", {580, 500}, {0, 40}, true);
  card->SetRaycastTarget(true);  // taps on the card stay on the card
  tp::GameObject* c = card->gameObject();
  layout::Picture(c, "TitleBand", "ui/panel_title", {580, 120}, {0, 190}, true);
  layout::Label(c, "Title", "Settings", 44, {400, 70}, {0, 196}, true);
  SwitchRow(c, "Music", "Music", "ui/icon_music", 60)->gameObject()->AddComponent<ToggleMusic>();
  SwitchRow(c, "Sound", "Sound", "ui/icon_speaker", -50)->gameObject()->AddComponent<ToggleSound>();
  auto done = layout::MakeButton(c, "DoneButton", "ui/button_primary", {240, 96}, {0, -170}, "Done");

  tp::Handle<HomeController> self(controller);
  auto close = [self] {
    if (HomeController* h = self.get()) h->OnSettingsCLick(false);
  };
  done.button->onClick.AddListener(close);
  dimButton->onClick.AddListener(close);
  controller->settingsCard = c;
  panel->SetActive(false);
  return panel;
}

void BuildHome(tp::GameObject& root) {
  tp::GameObject* canvas = menu::MakeCanvas(root);
  tp::GameObject* home = layout::Node(canvas, "Home", menu::kCanvas);
  auto* controller = home->AddComponent<HomeController>();
  menu::SetUpController(*controller, canvas, Music::Type::Background1);
  controller->affectedByAd = home;

  Drift(layout::Picture(home, "Motif", "ui/title_motif", {640, 640}, {0, kTitleY - 40})->gameObject());
  layout::Label(home, "Title", tp::services::Os::ProductName(), 124, {700, 170}, {0, kTitleY}, true);
  layout::Label(home, "Tagline", "Join the start to the goal", 34, {680, 50}, {0, kTitleY - 100}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);

  auto play = layout::MakeButton(home, "PlayButton", "ui/button_round_primary", {240, 240}, {0, kPlayY}, "",
                                 "ui/icon_star_mode");
  play.icon->gameObject()->SetSize({112, 112});
  controller->playButton = play.object;
  controller->playIcon = play.icon;
  controller->starIcon = tp::Resources::LoadSprite("ui/icon_star_mode");
  controller->classicIcon = tp::Resources::LoadSprite("ui/icon_classic");
  controller->continueLabel = layout::Label(home, "ContinueLabel", "", 28, {600, 44}, {0, kPlayY - 156}, false,
                                            tp::Text::HAlign::Center, tp::theme::kTextMuted);

  prefabs::AddDailyEntry(home, {0, kDailyY});
  auto classic = ModeButton(home, "ClassicButton", "ui/button_secondary", "Classic", "ui/icon_classic", -160);
  auto star = ModeButton(home, "StarButton", "ui/button_primary", "Star", "ui/icon_star_mode", 160);
  auto privacy = menu::RoundIconButton(home, "PrivacyButton", "ui/icon_privacy", {-286, kCornerY});
  auto settings = menu::RoundIconButton(home, "SettingsButton", "ui/icon_gear", {286, kCornerY});
  // The balance between the two bottom corners.
  home->AddChild(prefabs::MakeRubyCounter())->SetLocalPosition({0, kCornerY, 0});
  // The social and more-games corner buttons are home buttons too: under the settings panel's dim.
  prefabs::AddHomeCornerButtons(home);
  controller->_gSeetingsObj = BuildSettings(home, controller);

  tp::Handle<HomeController> self(controller);
  auto bind = [self](tp::Button* button, auto action) {
    button->onClick.AddListener([self, action] {
      if (HomeController* h = self.get()) action(*h);
    });
  };
  bind(play.button, [](HomeController& h) { h.OnPlayClick(); });
  bind(classic.button, [](HomeController& h) { h.OnClick(HomeController::CLASSIC); });
  bind(star.button, [](HomeController& h) { h.OnClick(HomeController::STAR); });
  bind(settings.button, [](HomeController& h) { h.OnSettingsCLick(true); });
  bind(privacy.button, [](HomeController& h) { h.OnPrivacyClick(); });

  prefabs::AddHomeRewardPages(canvas);
  canvas->AddChild(prefabs::MakeToast());
}

}  // namespace

void RegisterHomeScene(tp::SceneManager& scenes) { scenes.Register(screens::kHome, "Home", BuildHome); }

}  // namespace scenes
