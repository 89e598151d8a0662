// The reward pop-ups' layouts: a dimmed screen and a card that flies in, a big coin with the amount, the
// video claim (primary) above the plain claim, and a coin burst over it all.
#include "scenes/retention_prefabs.h"

#include <functional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/ui/button.h"
#include "retention/coin_burst.h"
#include "retention/daily_gift_page.h"
#include "retention/date_controller.h"
#include "retention/motion_components.h"
#include "retention/offline_earnings_page.h"
#include "retention/reward_offer.h"
#include "scenes/layout_kit.h"

namespace prefabs {
namespace {

constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};
constexpr float kCardWidth = 580, kBandHeight = 112, kPill = 96;
constexpr float kDimOpacity = 0.66f;

struct PageParts {
  std::unique_ptr<tp::GameObject> root;
  tp::GameObject* card = nullptr;
  float height = 0;
  float Row(float fromTop) const { return height / 2 - fromTop; }
};

// The full-screen page: a dimmer that swallows taps, and the card with its title band.
PageParts MakePage(const std::string& name, const std::string& title, float height) {
  PageParts p;
  p.height = height;
  p.root = std::make_unique<tp::GameObject>(name);
  p.root->SetSize(kCanvas);
  tp::Image* dim = layout::Solid(p.root.get(), "Dim", layout::colors::kShade, kCanvas);
  dim->SetOpacity(kDimOpacity);
  dim->SetRaycastTarget(true);
  tp::Image* card = layout::Picture(p.root.get(), "PopUp", "ui/panel_card", {kCardWidth, height}, {}, true);
  card->SetRaycastTarget(true);
  p.card = card->gameObject();
  tp::GameObject* band = layout::Picture(p.card, "TitleBand", "ui/panel_title", {kCardWidth, kBandHeight},
                                         {0, height / 2 - kBandHeight / 2}, true)
                             ->gameObject();
  layout::Label(band, "Title", title, 42, {kCardWidth - 120, 70}, {0, 6}, true);
  return p;
}

// A pill with an icon before its caption, both centred together.
layout::ButtonParts IconPill(tp::GameObject* parent, const std::string& name, bool primary, const std::string& caption,
                             const std::string& icon, tp::Vec2 at, float width) {
  auto parts = layout::MakeButton(parent, name, primary ? "ui/button_primary" : "ui/button_secondary",
                                  {width, kPill}, at, caption, "", 36);
  if (icon.empty()) return parts;
  constexpr float kIcon = 48, kGap = 14;
  const float textWidth = parts.caption->preferredWidth();
  const float total = kIcon + kGap + textWidth;
  layout::Picture(parts.object, "Icon", icon, {kIcon, kIcon}, {-total / 2 + kIcon / 2, 3});
  parts.caption->gameObject()->SetSize({textWidth + 8, kPill});
  parts.caption->gameObject()->SetLocalPosition({-total / 2 + kIcon + kGap + textWidth / 2, 4, 0});
  return parts;
}

// The big coin that breathes slowly, with the amount in gold below it.
tp::Text* CoinAmount(const PageParts& p, float coinY) {
  tp::GameObject* coin = layout::Picture(p.card, "Coin", "ui/coin", {150, 150}, {0, coinY})->gameObject();
  auto* pulse = coin->AddComponent<LoopScaleTweenAnim>();
  pulse->_xx = pulse->_yy = 1.06f;
  pulse->_time = 0.9f;
  pulse->_easetype = tp::Ease::EaseInOutSine;
  tp::Text* amount = layout::Label(p.card, "Amount", "0", 72, {460, 90}, {0, coinY - 120}, true,
                                   tp::Text::HAlign::Center, layout::colors::kGold);
  layout::Label(p.card, "Unit", "coins", 30, {460, 40}, {0, coinY - 176}, false, tp::Text::HAlign::Center,
                layout::colors::kTextMuted);
  return amount;
}

tp::GameObject* CoinEffect(tp::GameObject* root) {
  tp::GameObject* burst = layout::Node(root, "CoinEffect", {0, 0});
  burst->AddComponent<CoinBurst>();
  for (int i = 0; i < 12; ++i) layout::Picture(burst, "Coin" + std::to_string(i), "ui/coin_small", {44, 44});
  burst->SetActive(false);
  return burst;
}

template <class P>
void Bind(tp::Button* button, P* page, void (P::*action)()) {
  tp::Handle<P> self(page);
  button->onClick.AddListener([self, action] {
    if (P* p = self.get()) (p->*action)();
  });
}

}  // namespace

std::unique_ptr<tp::GameObject> MakeDateController() {
  auto o = std::make_unique<tp::GameObject>("DateController");
  o->AddComponent<DateController>();
  return o;
}

std::unique_ptr<tp::GameObject> MakeDailyGiftPage() {
  PageParts p = MakePage("DailyGiftPage", "Daily Gift", 720);
  auto* page = p.root->AddComponent<DailyGiftPage>();
  page->PopUp = p.card;
  layout::Label(p.card, "Desc", "Your gift for today", 32, {480, 44}, {0, p.Row(150)}, false,
                tp::Text::HAlign::Center, layout::colors::kTextMuted);
  page->RewardValueTxt = CoinAmount(p, p.Row(270));
  auto twice = IconPill(p.card, "ClaimDouble", true, "Claim 2x", "ui/icon_video", {0, p.Row(545)}, 360);
  auto plain = IconPill(p.card, "Claim", false, "Claim", "", {0, p.Row(652)}, 360);
  auto close = layout::MakeButton(p.card, "CloseBtn", "ui/button_round", {84, 84},
                                  {kCardWidth / 2 - 30, p.height / 2 - 28}, "", "ui/icon_close");
  page->ClaimDouble = twice.object;
  page->Claim = plain.object;
  page->CloseBtn = close.object;
  page->CoinEffect = CoinEffect(p.root.get());
  Bind(twice.button, page, &DailyGiftPage::ClaimVideoBtnClick);
  Bind(plain.button, page, &DailyGiftPage::ClaimBtnClick);
  Bind<ClaimPage>(close.button, page, &ClaimPage::Close);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeOfflineEarningsPage() {
  PageParts p = MakePage("OfflineEarningsPage", "Welcome Back", 720);
  auto* page = p.root->AddComponent<OfflineEarningsPage>();
  page->PopUp = p.card;
  layout::Label(p.card, "Desc", "Coins earned while you were away", 32, {500, 44}, {0, p.Row(150)},
                false, tp::Text::HAlign::Center, layout::colors::kTextMuted);
  page->CoinsTxt = CoinAmount(p, p.Row(270));
  auto twice = IconPill(p.card, "ClaimDouble", true, "Claim 2x", "ui/icon_video", {0, p.Row(545)}, 360);
  auto plain = IconPill(p.card, "Claim", false, "Claim", "", {0, p.Row(652)}, 360);
  page->ClaimDouble = twice.object;
  page->Claim = plain.object;
  page->CoinEffect = CoinEffect(p.root.get());
  Bind(twice.button, page, &OfflineEarningsPage::Claim_DoubleClick);
  Bind(plain.button, page, &OfflineEarningsPage::ClaimBtnClick);
  return std::move(p.root);
}

void AddHomeRewardPages(tp::GameObject* canvas) {
  canvas->AddChild(MakeDateController());
  canvas->AddChild(MakeDailyGiftPage());
  canvas->AddChild(MakeOfflineEarningsPage());
  canvas->CreateChild("RewardOffer")->AddComponent<RewardOffer>();
}

}  // namespace prefabs
