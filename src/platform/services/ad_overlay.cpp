// AdOverlay: the stand-in SDK's full-screen test ad, rewarded video and banner strip, in the game's look.
#include "platform/services/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/services/ads_network.h"
#include "platform/services/ads_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"

namespace tp::services {
namespace {

const Color kText = Color::Hex(0xF6F1E7);
const Color kTextMuted = Color::Hex(0x9FB3C2);
const Color kGold = Color::Hex(0xFFD25A);
const Color kStrip = Color::Hex(0x0E1F2E);
// Positions below are offsets from the parent's centre with y upwards, so the canvas runs from
// -640 to 640 in height and the banner strip, 100 high, is centred at -590.
constexpr float kCanvasW = 720, kCanvasH = 1280;
constexpr float kCardW = 600, kBandH = 96;

// Awake fills this handle and OnDestroy empties it; the static inside the function is created on
// first use.
Handle<AdOverlay>& Current() {
  static Handle<AdOverlay> overlay;
  return overlay;
}

GameObject* Node(GameObject* parent, const std::string& name, Vec2 size, Vec2 at) {
  GameObject* o = parent->CreateChild(name);
  o->SetSize(size);
  o->SetLocalPosition({at.x, at.y, 0});
  return o;
}

// A sprite with a border is drawn sliced, so its corners keep their shape when it is stretched to
// the given size. Touches are ignored unless asked for, which keeps decoration from blocking what
// lies beneath it.
Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 at,
               bool takesTouches = false) {
  auto* image = Node(parent, name, size, at)->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(sprite));
  if (image->sprite() && image->sprite()->border().any()) image->SetType(Image::Type::Sliced);
  image->SetRaycastTarget(takesTouches);
  return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, Vec2 box, Vec2 at,
            bool bold = false, Color color = kText) {
  auto* label = Node(parent, name, box, at)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetWrap(true);
  label->SetAlignment(Text::HAlign::Center, Text::VAlign::Middle);
  label->SetColor(color);
  return label;
}

// Rounds up, so 4.2 seconds left reads "5 s" and zero appears only when no time remains; negative
// values count as zero.
std::string CountdownText(double left) {
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0, left)))) + " s";
}

}  // namespace

AdOverlay* AdOverlay::current() { return Current().get(); }

float AdOverlay::BannerHeight() {
  for (const BannerState& b : MobileAds::Banners())
    if (b.loaded && b.visible) return kBannerHeight;
  return 0;
}

bool AdOverlay::FullScreenShowing() { return MobileAds::Shown().has_value(); }

void AdOverlay::Awake() {
  Current() = Handle<AdOverlay>(this);
  gameObject()->SetSize({kCanvasW, kCanvasH});
  // The network object is a process-wide static that can outlive this component, and the hook
  // holds a bare this, so OnDestroy has to clear it.
  detail::AdNetwork::Get().screenChanged = [this] { Sync(); };
  // Draws whatever is already showing, since changes made before the hook was set were not
  // reported here.
  Sync();
}

void AdOverlay::OnDestroy() {
  // Clears the handle only if it still refers to this overlay, so a later one that has registered
  // itself stays current.
  if (Current().get() == this) Current() = {};
  detail::AdNetwork::Get().screenChanged = nullptr;
  // If the overlay goes away in the middle of an ad, this gives time, sound and keys back to the
  // game.
  Hold(false);
}

void AdOverlay::Sync() {
  std::optional<ShownAd> shown = MobileAds::Shown();
  // Sync also runs for banner changes, so a full-screen ad already drawn for the same unit and
  // format is left alone; rebuilding it would restart its countdown. With no ad shown this is
  // false, and the removal below then finds nothing to do.
  bool same = shown && drawn_ && shown->adUnitId == drawn_->adUnitId && shown->format == drawn_->format;
  if (!same) {
    RemoveFullScreen();
    if (shown) BuildFullScreen(*shown);
  }
  SyncBanner();
  // Drawn after, and touched before, everything else that lives across scenes; a full-screen ad also covers
  // the banner.
  if (fullScreen_) fullScreen_->SetAsLastSibling();
  if (fullScreen_ || banner_) gameObject()->SetAsLastSibling();
  Engine::MarkDirty();
}

// Expects any earlier ad to be removed already, as Sync does, because the member pointers are
// simply overwritten.
void AdOverlay::BuildFullScreen(const ShownAd& ad) {
  drawn_ = ad;
  shownFor_ = 0;
  rewardReached_ = false;
  bool rewarded = ad.format == AdFormat::Rewarded;
  const float kCardH = rewarded ? 820 : 700;
  // The card's upper edge measured from its centre: 410 for a rewarded ad, 350 otherwise. The
  // title band, 96 high, is then centred at 362 or 302.
  const float top = kCardH / 2;

  // The cover takes every touch, so nothing under the ad can be pressed.
  Image* cover = Picture(gameObject(), "FullScreen", "ui/background", {kCanvasW, kCanvasH}, {}, true);
  fullScreen_ = cover->gameObject();
  GameObject* card = Picture(fullScreen_, "Card", "ui/panel_card", {kCardW, kCardH}, {0, 10}, true)->gameObject();
  GameObject* band =
      Picture(card, "TitleBand", "ui/panel_title", {kCardW, kBandH}, {0, top - kBandH / 2})->gameObject();
  Label(band, "Title", rewarded ? "Rewarded video" : "Advertisement", 36, {kCardW - 200, 70}, {0, 6}, true);

  GameObject* creative =
      Picture(card, "Creative", "ui/panel_box", {kCardW - 80, 420}, {0, top - kBandH - 240})->gameObject();
  Label(creative, "Badge", "TEST AD", 26, {200, 40}, {-(kCardW - 80) / 2 + 116, 170}, true, kGold);
  Label(creative, "Headline", rewarded ? "Watch to the end for your reward" : "Your ad could be here", 40,
        {kCardW - 140, 130}, {0, 40}, true);
  Label(creative, "Body", "A test ad from the stand-in ad network. Nothing was sent anywhere.", 28,
        {kCardW - 140, 110}, {0, -100}, false, kTextMuted);

  if (!rewarded) {
    countdown_ = Label(card, "Countdown", "", 28, {kCardW - 80, 50}, {0, -top + 70}, false, kTextMuted);
  } else {
    Picture(card, "ProgressBack", "ui/progress_bg", {460, 24}, {0, -200});
    progress_ = Picture(card, "Progress", "ui/progress_fill", {460, 24}, {0, -200});
    // Set after Picture, which may have chosen the sliced type; the fill amount needs the filled
    // type.
    progress_->SetType(Image::Type::Filled);
    progress_->SetFillMethod(Image::FillMethod::Horizontal);
    progress_->SetFillAmount(0);
    countdown_ = Label(card, "Countdown", CountdownText(ad.videoSeconds), 32, {kCardW - 80, 50}, {0, -255}, true);
    Label(card, "Hint", "Closing early earns nothing", 24, {kCardW - 80, 40}, {0, -310}, false, kTextMuted);
  }

  Image* face = Picture(card, "CloseButton", "ui/button_round", {96, 96}, {kCardW / 2 - 62, top - 48}, true);
  Picture(face->gameObject(), "Icon", "ui/icon_close", {44, 44}, {});
  // The click only asks the SDK to close. The drawing is taken down by Sync once the SDK no longer
  // reports the ad as shown.
  face->gameObject()->AddComponent<Button>()->onClick.AddListener([] { MobileAds::CloseShown(); });
  closeButton_ = face->gameObject();
  closeButton_->SetActive(false);
  Hold(true);
}

void AdOverlay::RemoveFullScreen() {
  if (fullScreen_) {
    // Switched off first, so the ad stops showing and taking touches without depending on when the
    // destruction happens.
    fullScreen_->SetActive(false);
    tp::Destroy(fullScreen_);
  }
  // These point into the tree just destroyed, and Update and the key capture test them before use,
  // so they must all be cleared together.
  fullScreen_ = nullptr;
  closeButton_ = nullptr;
  countdown_ = nullptr;
  progress_ = nullptr;
  drawn_.reset();
  Hold(false);
}

// Keeps one strip for all bottom banners: built on first need, then hidden and shown again. If
// several qualify, the last in the list wins.
void AdOverlay::SyncBanner() {
  std::optional<BannerState> visible;
  for (const BannerState& b : MobileAds::Banners())
    if (b.loaded && b.visible && b.position == AdPosition::Bottom) visible = b;
  if (!visible) {
    if (banner_) banner_->SetActive(false);
    return;
  }
  if (!banner_) {
    // A strip the width of the canvas along its bottom edge, with the 320x50 creative in the middle.
    Image* strip = Picture(gameObject(), "Banner", "ui/white", {kCanvasW, kBannerHeight},
                           {0, -kCanvasH / 2 + kBannerHeight / 2}, true);
    strip->SetColor(kStrip);
    banner_ = strip->gameObject();
    Image* creative = Picture(banner_, "Creative", "ui/panel_box", {kBannerWidth, kBannerHeight - 8}, {});
    Label(creative->gameObject(), "Badge", "TEST AD", 22, {130, 36}, {-kBannerWidth / 2 + 80, 0}, true, kGold);
    Label(creative->gameObject(), "Text", "A 320x50 sample banner", 26, {kBannerWidth - 180, 60},
          {60, 0}, false, kText);
    // Reads bannerUnit_ at the time of the click, so the same button serves whichever banner the
    // strip shows by then.
    strip->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { MobileAds::ClickBanner(bannerUnit_); });
  }
  bannerUnit_ = visible->adUnitId;
  banner_->SetActive(true);
}

void AdOverlay::Update() {
  if (!fullScreen_ || !drawn_) return;
  // Must be unscaled time: Hold sets the time scale to 0, so the scaled delta would never advance
  // the countdown.
  shownFor_ += Time::unscaledDeltaTime();
  if (closeButton_ && !closeButton_->activeSelf() && shownFor_ >= kCloseDelay) {
    closeButton_->SetActive(true);
    Engine::MarkDirty();
  }
  if (drawn_->format == AdFormat::Rewarded) {
    UpdateCountdown();
  } else if (countdown_) {
    double left = kCloseDelay - shownFor_;
    std::string text = left > 0 ? "You can close this in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                : "Tap the cross to go back to the game";
    // The text changes once per whole second (1.4 s left reads "2 s"), so a redraw is requested
    // only then.
    if (text != countdown_->text()) {
      countdown_->SetText(text);
      Engine::MarkDirty();
    }
  }
}

void AdOverlay::UpdateCountdown() {
  if (rewardReached_ || !countdown_) return;
  // The lower bound keeps the division below valid for a video of zero length, which then earns
  // its reward on the first update.
  double length = std::max(0.01, drawn_->videoSeconds);
  double left = length - shownFor_;
  if (progress_) progress_->SetFillAmount(static_cast<float>(std::clamp(shownFor_ / length, 0.0, 1.0)));
  if (left > 0) {
    countdown_->SetText(CountdownText(left));
    Engine::MarkDirty();  // the bar moves every frame
    return;
  }
  rewardReached_ = true;
  countdown_->SetText("Reward earned");
  if (GameObject* hint = countdown_->gameObject()->parent()->Find("Hint")) hint->SetActive(false);
  // A video shorter than kCloseDelay ends before Update would show the button, so it is shown here
  // as well.
  if (closeButton_) closeButton_->SetActive(true);
  Engine::MarkDirty();
  // Comes last, with rewardReached_ already set: if a handler closes the ad, Sync clears the
  // pointers used above, and the reward is not asked for twice.
  MobileAds::EarnShownReward();
}

void AdOverlay::Hold(bool on) {
  // Makes repeated calls harmless. A second Hold(true) would otherwise save the time scale of 0
  // and leave the game frozen afterwards, and RemoveFullScreen calls Hold(false) even when nothing
  // is held.
  if (on == holding_) return;
  holding_ = on;
  if (on) {
    heldTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0);
    Audio::PauseAll();
    // Keys are the ad's too: back closes it once its close button shows, as on a phone.
    Input::SetKeyCapture([this](Key key) {
      if (key == Key::Back && closeButton_ && closeButton_->activeSelf()) MobileAds::CloseShown();
    });
  } else {
    // Returns to the scale saved when the ad opened, so a game running at 0.5 resumes at 0.5, not
    // 1.
    Time::SetTimeScale(heldTimeScale_);
    Audio::ResumeAll();
    Input::SetKeyCapture(nullptr);
  }
}

}  // namespace tp::services
