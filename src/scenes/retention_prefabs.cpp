// The reward pop-ups' layouts: a dimmed screen and a card that flies in, a big ruby with the amount, the
// video claim (primary) above the plain claim, and a burst of rubies over it all.
#include "scenes/retention_prefabs.h"

#include <functional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/window_cover.h"
#include "retention/coin_burst.h"
#include "retention/coins_added_popup.h"
#include "retention/daily_gift_page.h"
#include "retention/date_controller.h"
#include "retention/exit_popup.h"
#include "retention/gift_box_popup.h"
#include "retention/menu_ad_page.h"
#include "retention/motion_components.h"
#include "retention/notification_controller.h"
#include "retention/notification_handler.h"
#include "retention/offline_earnings_page.h"
#include "retention/popup_back_key.h"
#include "retention/other_game_controller.h"
#include "retention/rate_page.h"
#include "retention/reward_offer.h"
#include "retention/share_page.h"
#include "retention/social_buttons.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "scenes/layout_kit.h"

using retention::ClaimPage;
using retention::CoinBurst;
using retention::CoinsAddedPopUp;
using retention::DailyGiftPage;
using retention::DateController;
using retention::ExitPopUp;
using retention::FadeEffectHandler;
using retention::GiftBoxPopUp;
using retention::LoopScaleTweenAnim;
using retention::MenuAdPage;
using retention::NotificationController;
using retention::NotificationHandler;
using retention::OfflineEarningsPage;
using retention::OtherGameController;
using retention::PopUpBackKey;
using retention::RatePage;
using retention::RewardOffer;
using retention::ScaleTweenAnim;
using retention::SharePage;
using retention::SocialBtnsController;
using retention::WatchToUnlockPopUp;
using retention::WelcomeGiftPage;

namespace scenes::prefabs {
namespace {

constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};
constexpr float kCardWidth = 580, kBandHeight = 112, kPill = 96;
constexpr float kDimOpacity = 0.66f;

// What MakePage hands to a page maker. The root owns the whole tree until the maker moves it out
// to its caller; the card is a plain pointer into that tree, good only while the tree lives. The
// height is kept so that Row can place things.
struct PageParts {
  std::unique_ptr<tp::GameObject> root;
  tp::GameObject* card = nullptr;
  float height = 0;
  // Turns a distance from the card's top edge into a local y, which counts up from the card's
  // centre. On a card 720 high, Row(150) is 360 - 150 = 210, and Row(545) is -185, below the
  // middle. A changed card height keeps the rows at their distance from the top and only moves the
  // bottom edge.
  float Row(float fromTop) const { return height / 2 - fromTop; }
};

// The full-screen page: a dimmer that swallows taps, and the card with its title band.
PageParts MakePage(const std::string& name, const std::string& title, float height) {
  PageParts p;
  p.height = height;
  p.root = std::make_unique<tp::GameObject>(name);
  p.root->SetSize(kCanvas);
  // Created before the card, so the card lies over the dimmer and not under it.
  tp::Image* dim = layout::Solid(p.root.get(), "Dim", tp::theme::kShade, kCanvas);
  dim->SetOpacity(kDimOpacity);
  // Without this, taps beside the card could reach the screen behind.
  dim->SetRaycastTarget(true);
  dim->gameObject()->AddComponent<tp::WindowCover>();
  tp::Image* card = layout::Picture(p.root.get(), "PopUp", "ui/panel_card", {kCardWidth, height}, {}, true);
  // The card takes taps too, so one that misses its buttons ends on the card.
  card->SetRaycastTarget(true);
  p.card = card->gameObject();
  // Half the band's height is taken off, so its top edge meets the card's top: on a card 720 high
  // the centre is at 360 - 56 = 304. Content therefore has to start more than 112 units from the
  // top.
  tp::GameObject* band = layout::Picture(p.card, "TitleBand", "ui/panel_title", {kCardWidth, kBandHeight},
                                         {0, height / 2 - kBandHeight / 2}, true)
                             ->gameObject();
  layout::Label(band, "Title", title, 42, {kCardWidth - 120, 70}, {0, 6}, true);
  return p;
}

// A pill with an icon before its caption, both centred together.
layout::ButtonParts IconPill(tp::GameObject* parent, const std::string& name, bool primary, const std::string& caption,
                             const std::string& icon, tp::Vec2 at, float width) {
  // The button is made without an icon even if one is asked for, because the icon can only be
  // placed once the caption's width is known.
  auto parts = layout::MakeButton(parent, name, primary ? "ui/button_primary" : "ui/button_secondary",
                                  {width, kPill}, at, caption, "", 36);
  // With no icon the caption stays where MakeButton put it.
  if (icon.empty()) return parts;
  constexpr float kIcon = 48, kGap = 14;
  // Icon, gap and caption are centred as one strip. With a caption 100 wide the strip is 48 + 14 +
  // 100 = 162, running from -81 to 81: the icon's centre is at -81 + 24 = -57, and the caption's
  // is at -81 + 62 + 50 = 31. The width is read once, so a caption changed later would no longer
  // be centred with its icon.
  const float textWidth = parts.caption->preferredWidth();
  const float total = kIcon + kGap + textWidth;
  layout::Picture(parts.object, "Icon", icon, {kIcon, kIcon}, {-total / 2 + kIcon / 2, 3});
  // The box is 8 units wider than the measured text, which leaves a little slack on both sides.
  parts.caption->gameObject()->SetSize({textWidth + 8, kPill});
  parts.caption->gameObject()->SetLocalPosition({-total / 2 + kIcon + kGap + textWidth / 2, 4, 0});
  return parts;
}

// The big ruby that breathes slowly, with the amount in gold below it.
tp::Text* RubyAmount(const PageParts& p, float rubyY) {
  // The ruby pops up as the card lands, then keeps breathing.
  tp::GameObject* pop = layout::Node(p.card, "RubyPop", {150, 150}, {0, rubyY});
  // The pop-in sits on an outer node and the pulse on the picture inside it, so the two scale
  // animations each have an object of their own and don't compete for one scale.
  auto* popIn = pop->AddComponent<ScaleTweenAnim>();
  popIn->AnimDelay = 0.3f;
  tp::GameObject* ruby = layout::Picture(pop, "Ruby", "ui/ruby", {150, 150})->gameObject();
  auto* pulse = ruby->AddComponent<LoopScaleTweenAnim>();
  pulse->_xx = pulse->_yy = 1.06f;
  pulse->_time = 0.9f;
  pulse->_easetype = tp::Ease::EaseInOutSine;
  // The amount and its unit hang from the ruby's centre, 120 and 176 units below it, so moving
  // rubyY moves all three. The text is a "0" until the page sets the real sum through the returned
  // pointer.
  tp::Text* amount = layout::Label(p.card, "Amount", "0", 72, {460, 90}, {0, rubyY - 120}, true,
                                   tp::Text::HAlign::Center, tp::theme::kGold);
  auto* fade = amount->gameObject()->AddComponent<FadeEffectHandler>();
  fade->fadeAmount = 1;
  fade->fadeTime = 0.5f;
  fade->fadeDelay = 0.4f;
  layout::Label(p.card, "Unit", "rubies", 30, {460, 40}, {0, rubyY - 176}, false, tp::Text::HAlign::Center,
                tp::theme::kTextMuted);
  return amount;
}

// Builds the burst on the page's root and not on the card, so the card's own movement doesn't
// carry it. The node has no size and the twelve rubies are made without a position; spreading them
// is left to CoinBurst. It is handed back switched off, to be turned on when a claim pays.
tp::GameObject* CoinEffect(tp::GameObject* root) {
  tp::GameObject* burst = layout::Node(root, "CoinEffect", {0, 0});
  burst->AddComponent<CoinBurst>();
  for (int i = 0; i < 12; ++i) layout::Picture(burst, "Ruby" + std::to_string(i), "ui/ruby_small", {44, 44});
  burst->SetActive(false);
  return burst;
}

// Joins a button to a page method that takes no arguments. Both the page and the method decide P,
// so a method declared in a base class needs P spelled out, as MakeDailyGiftPage does for Close.
template <class P>
void Bind(tp::Button* button, P* page, void (P::*action)()) {
  // The listener keeps a handle, not the bare pointer, so a click that comes after the page is
  // gone finds null and does nothing.
  tp::Handle<P> self(page);
  button->onClick.AddListener([self, action] {
    if (P* p = self.get()) (p->*action)();
  });
}

// The labels whose page fields differ from one claim page to the next; AddClaimParts sets the
// shared fields itself. Both point into the page's tree.
struct ClaimParts {
  tp::Text* desc;
  tp::Text* amount;
};

// What the claim pages share: a line on top, the ruby with the amount, the video claim above the plain claim
// (named as the page names them, each calling the page's handler) and the burst.
template <class P>
ClaimParts AddClaimParts(const PageParts& p, P* page, const std::string& desc, const char* twiceName,
                         void (P::*onTwice)(), const char* plainName, void (P::*onPlain)()) {
  // P must have ClaimDouble, Claim and CoinEffect, which are filled here; the amount label is left
  // for the caller to store. The rows are fixed and made for a card 720 high: the lower pill is
  // centred 652 from the top and is 96 high, so it ends at 700 and leaves 20 units. A shorter card
  // would push it over the edge.
  ClaimParts parts;
  parts.desc = layout::Label(p.card, "Desc", desc, 32, {500, 44}, {0, p.Row(150)}, false, tp::Text::HAlign::Center,
                             tp::theme::kTextMuted);
  parts.amount = RubyAmount(p, p.Row(270));
  // The pills are 107 apart and 96 high, which leaves 11 units between them.
  auto twice = IconPill(p.card, twiceName, true, "Claim 2x", "ui/icon_video", {0, p.Row(545)}, 360);
  auto plain = IconPill(p.card, plainName, false, "Claim", "", {0, p.Row(652)}, 360);
  page->ClaimDouble = twice.object;
  page->Claim = plain.object;
  // Added to the root after the card and all its content, so the rubies fly in front of them.
  page->CoinEffect = CoinEffect(p.root.get());
  Bind(twice.button, page, onTwice);
  Bind(plain.button, page, onPlain);
  return parts;
}

}  // namespace

std::unique_ptr<tp::GameObject> MakeDateController() {
  auto o = std::make_unique<tp::GameObject>("DateController");
  o->AddComponent<DateController>();
  return o;
}

std::unique_ptr<tp::GameObject> MakeDailyGiftPage() {
  PageParts p = MakePage("DailyGiftPage", "Daily Gift", 720);
  // The component goes on the root, the object that is returned, while the card is passed to it as
  // PopUp. The other pages built with MakePage, apart from the exit variants, follow the same
  // pattern.
  auto* page = p.root->AddComponent<DailyGiftPage>();
  page->PopUp = p.card;
  page->RewardValueTxt = AddClaimParts(p, page, "Your gift for today", "ClaimDouble",
                                       &DailyGiftPage::ClaimVideoBtnClick, "Claim", &DailyGiftPage::ClaimBtnClick)
                            .amount;
  // The centre is 30 units in from the right edge and 28 down from the top, so the 84-unit button
  // overhangs the corner by 12 and 14 units. The rate and share pages place theirs by the same
  // sums.
  auto close = layout::MakeButton(p.card, "CloseBtn", "ui/button_round", {84, 84},
                                  {kCardWidth / 2 - 30, p.height / 2 - 28}, "", "ui/icon_close");
  page->CloseBtn = close.object;
  // Close belongs to the base ClaimPage. Naming it as P converts the page pointer to the base
  // type; left to deduction, the two arguments would give different types and fail to compile.
  Bind<ClaimPage>(close.button, page, &ClaimPage::Close);
  // The root is a member of p and not a local variable, so it isn't moved by itself on return;
  // without std::move this would try to copy a unique_ptr and not compile.
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeOfflineEarningsPage() {
  PageParts p = MakePage("OfflineEarningsPage", "Welcome Back", 720);
  auto* page = p.root->AddComponent<OfflineEarningsPage>();
  page->PopUp = p.card;
  // Only the amount is kept, as the line above it has a fixed text. This page has no close button,
  // so the two claims are its only buttons.
  page->CoinsTxt = AddClaimParts(p, page, "Earned while you were away", "ClaimDouble",
                                 &OfflineEarningsPage::Claim_DoubleClick, "Claim", &OfflineEarningsPage::ClaimBtnClick)
                      .amount;
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeWelcomeGiftPage() {
  PageParts p = MakePage("WelcomeGiftPage", "Welcome!", 700);
  auto* page = p.root->AddComponent<WelcomeGiftPage>();
  page->PopUp = p.card;
  // This page has a single claim, so it lays out its own rows instead of using AddClaimParts. The
  // gift takes the ruby's place, with the same pulse.
  tp::Image* giftImage = layout::Picture(p.card, "Gift", "ui/icon_gift", {150, 150}, {0, p.Row(215)});
  giftImage->SetColor(tp::theme::kGold);
  tp::GameObject* gift = giftImage->gameObject();
  auto* pulse = gift->AddComponent<LoopScaleTweenAnim>();
  pulse->_xx = pulse->_yy = 1.06f;
  pulse->_time = 0.9f;
  pulse->_easetype = tp::Ease::EaseInOutSine;
  // What the gift holds, in gold over its unit, as the claim pages show an amount.
  page->RewardTxt = layout::Label(p.card, "Amount", "0", 72, {460, 90}, {0, p.Row(335)}, true,
                                  tp::Text::HAlign::Center, tp::theme::kGold);
  layout::Label(p.card, "Unit", "rubies", 30, {460, 40}, {0, p.Row(392)}, false, tp::Text::HAlign::Center,
                tp::theme::kTextMuted);
  tp::Text* desc = layout::Label(p.card, "Desc", "Rubies to start your journey: slide, join and roll home!", 32,
                                 {480, 100}, {0, p.Row(475)}, false, tp::Text::HAlign::Center, tp::theme::kText);
  // Lets the long sentence break into lines inside its box, 480 wide and 100 high, which ends 525
  // from the top, before the claim pill begins at 562.
  desc->SetWrap(true);
  page->Desc = desc;
  auto claim = IconPill(p.card, "ClaimBtn", true, "Claim", "", {0, p.Row(610)}, 360);
  page->ClaimBtn = claim.object;
  Bind(claim.button, page, &WelcomeGiftPage::claimBtnClick);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeGiftBoxPopUp() {
  PageParts p = MakePage("GiftBoxPopUp", "Gift Box", 660);
  auto* page = p.root->AddComponent<GiftBoxPopUp>();
  page->PopUp = p.card;
  tp::Image* giftImage = layout::Picture(p.card, "Gift", "ui/icon_gift", {200, 200}, {0, p.Row(250)});
  giftImage->SetColor(tp::theme::kGold);
  tp::GameObject* gift = giftImage->gameObject();
  auto* wobble = gift->AddComponent<LoopScaleTweenAnim>();
  // One axis grows while the other shrinks, 1.08 across against 0.94 down, so the box squashes and
  // stretches where the ruby swells evenly.
  wobble->_xx = 1.08f;
  wobble->_yy = 0.94f;
  wobble->_time = 0.45f;
  wobble->_easetype = tp::Ease::EaseInOutSine;
  tp::Text* desc = layout::Label(p.card, "Desc", "Watch a video to open it", 32, {520, 50}, {0, p.Row(400)},
                                 false, tp::Text::HAlign::Center, tp::theme::kTextMuted);
  (void)desc;
  // The rows 490 and 597 keep the 107-unit step of the claim pages. The lower pill ends at 645 on
  // this card of 660.
  auto open = IconPill(p.card, "ContinueBtn", true, "Open", "ui/icon_video", {0, p.Row(490)}, 360);
  auto no = IconPill(p.card, "NoThanksBtn", false, "No thanks", "", {0, p.Row(597)}, 360);
  page->ContinueBtn = open.object;
  page->NoThanksBtn = no.object;
  Bind(open.button, page, &GiftBoxPopUp::ContinueBtnClick);
  Bind(no.button, page, &GiftBoxPopUp::NoThanksBtnClick);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeCoinsAddedPopUp() {
  PageParts p = MakePage("CoinsAddedPopUp", "Rubies", 720);
  auto* page = p.root->AddComponent<CoinsAddedPopUp>();
  page->PopUp = p.card;
  // The line on top starts empty, and its label is given to the page as Desc, so the text can
  // depend on what was earned.
  const ClaimParts parts = AddClaimParts(p, page, "", "Claim2XBtn", &CoinsAddedPopUp::Claim2XBtnClick, "ClaimBtn",
                                         &CoinsAddedPopUp::ClaimBtnClick);
  page->Desc = parts.desc;
  page->RewardDesc = parts.amount;
  // Between the amount and the video claim, which pays what it says.
  page->VideoBonusTxt = layout::Label(p.card, "VideoBonus", "", 24, {500, 28}, {0, p.Row(479)}, true,
                                      tp::Text::HAlign::Center, tp::theme::kGold);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeWatchToUnlockPopUp() {
  PageParts p = MakePage("WatchToUnlockPopUp", "New Tiles", 760);
  auto* page = p.root->AddComponent<WatchToUnlockPopUp>();
  page->PopUp = p.card;
  // The previews: one tile of each finish, resting on a tray.
  tp::GameObject* stage = layout::Picture(p.card, "Previews", "ui/panel_box", {260, 260}, {0, p.Row(310)}, true)
                              ->gameObject();
  // The page holds the tray, so hiding or showing this one object does the same for the previews
  // inside it.
  page->Upgrades_N_Camera = stage;
  struct Item {
    int number;
    const char* sprite;
    const char* name;
  };
  const Item items[] = {{3, "board4/normal_up_right", "Ivory bend"},
                        {5, "board4/fixed_left_right", "Slate bridge"},
                        {8, "board4/goal_down", "Golden goal"}};
  // The previews are made at the same spot, one over another, so they are meant to be seen one at
  // a time. AllUpgrades and UnlockUpgradeIndexs are filled side by side and must stay in step:
  // position 1 holds both "Item5" and the number 5.
  for (const Item& item : items) {
    tp::GameObject* preview = layout::Node(stage, std::string("Item") + std::to_string(item.number), {220, 260});
    layout::Picture(preview, "Tile", item.sprite, {168, 168}, {0, 10});
    // The tray reaches 130 units below its centre, so a name centred at -150 sits just under its
    // edge, not over the tile.
    layout::Label(preview, "Name", item.name, 28, {300, 40}, {0, -150}, true);
    page->AllUpgrades.push_back(preview);
    page->UnlockUpgradeIndexs.push_back(item.number);
  }
  // The whole tray starts hidden, whichever preview is to be shown.
  stage->SetActive(false);

  // This node has the card's size and centre, so p.Row gives the same places inside it as on the
  // card itself. The congratulations node below relies on the same thing.
  tp::GameObject* offer = layout::Node(p.card, "WatchTounlockPop", {kCardWidth, p.height});
  layout::Label(offer, "Desc", "Watch a video to unlock", 32, {480, 44}, {0, p.Row(140)}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  auto unlock = IconPill(offer, "WatchToUnlockBtn", true, "Unlock", "ui/icon_video", {0, p.Row(585)}, 360);
  auto no = layout::MakeButton(offer, "NoThanksBtn", "ui/white", {300, 60}, {0, p.Row(680)}, "No thanks", "", 30);
  // Full transparency hides the white face but keeps the button and its 300 by 60 area, so only
  // the muted caption is seen.
  no.face->SetColor({0, 0, 0, 0});
  no.caption->SetColor(tp::theme::kTextMuted);
  page->WatchTounlockPop = offer;
  page->NoThanksBtn = no.object;

  // Takes the same area as the offer. Continue spans 552 to 648 from the top and Unlock 537 to
  // 633, so they overlap and only one of the two groups should show at a time.
  tp::GameObject* done = layout::Node(p.card, "CongratulationsPop", {kCardWidth, p.height});
  layout::Label(done, "Desc", "Unlocked! It is yours.", 34, {480, 44}, {0, p.Row(140)}, true,
                tp::Text::HAlign::Center, tp::theme::kGold);
  auto next = IconPill(done, "ContinueBtn", true, "Continue", "", {0, p.Row(600)}, 360);
  page->CongratulationsPop = done;
  page->ContinueBtn = next.object;
  Bind(unlock.button, page, &WatchToUnlockPopUp::WatchToUnlockBtnClick);
  Bind(no.button, page, &WatchToUnlockPopUp::Close);
  Bind(next.button, page, &WatchToUnlockPopUp::ContinueBtnClick);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeRatePage() {
  PageParts p = MakePage("RatePage", "Enjoying Tilepath?", 560);
  auto* page = p.root->AddComponent<RatePage>();
  page->PopUp = p.card;
  page->Desc = layout::Label(p.card, "Desc", "Tap a star to rate the game", 32, {480, 44}, {0, p.Row(160)}, false,
                             tp::Text::HAlign::Center, tp::theme::kTextMuted);
  tp::GameObject* stars = layout::Node(p.card, "Stars", {500, 100}, {0, p.Row(270)});
  // Stars count from 1 and sit 96 apart around the middle one: star 1 is at (1 - 3) * 96 = -192,
  // star 3 at 0 and star 5 at 192. Being 92 wide, they leave 4 units between them. The fill of
  // star i is at FillStars[i - 1].
  for (int i = 1; i <= 5; ++i) {
    auto slot = layout::MakeButton(stars, "Star" + std::to_string(i), "ui/star_slot", {92, 92},
                                   {(static_cast<float>(i) - 3) * 96, 0});
    tp::GameObject* fill = layout::Picture(slot.object, "Fill", "ui/star_big", {92, 92})->gameObject();
    // Only the empty slot shows at first; the fill lies over it, ready to be switched on.
    fill->SetActive(false);
    page->FillStars.push_back(fill);
    tp::Handle<RatePage> self(page);
    // Bind takes only methods without arguments, so the star's number is captured here by value,
    // with the same handle check for a page that has gone.
    slot.button->onClick.AddListener([self, i] {
      if (RatePage* r = self.get()) r->StarClick(i);
    });
  }
  auto rate = IconPill(p.card, "RateBtn", true, "Rate", "ui/icon_heart", {0, p.Row(440)}, 360);
  // Shares its place with the Rate pill, so the two stand in for each other and must not be
  // visible together. The page gets both to choose from.
  auto thanks = IconPill(p.card, "ThankYouBtn", false, "Thank you", "", {0, p.Row(440)}, 360);
  auto close = layout::MakeButton(p.card, "CloseBtn", "ui/button_round", {84, 84},
                                  {kCardWidth / 2 - 30, p.height / 2 - 28}, "", "ui/icon_close");
  page->RateBtn = rate.object;
  page->ThankYouBtn = thanks.object;
  page->CloseBtn = close.object;
  Bind(rate.button, page, &RatePage::RateClick);
  Bind(thanks.button, page, &RatePage::ThankYouClick);
  Bind(close.button, page, &RatePage::Close);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeSharePage() {
  PageParts p = MakePage("SharePage", "Share", 560);
  auto* page = p.root->AddComponent<SharePage>();
  page->PopUp = p.card;
  tp::Image* icon = layout::Picture(p.card, "Icon", "ui/icon_share", {150, 150}, {0, p.Row(230)});
  icon->SetColor(tp::theme::kGold);
  page->Desc = layout::Label(p.card, "Desc", "Tell your friends about Tilepath", 32, {500, 44}, {0, p.Row(360)},
                             false, tp::Text::HAlign::Center, tp::theme::kText);
  auto share = IconPill(p.card, "ShareBtn", true, "Share", "ui/icon_share", {0, p.Row(470)}, 360);
  auto close = layout::MakeButton(p.card, "CloseBtn", "ui/button_round", {84, 84},
                                  {kCardWidth / 2 - 30, p.height / 2 - 28}, "", "ui/icon_close");
  // The close button is stored for the page to reach, while the share pill is connected only
  // through its click.
  page->CloseBtn = close.object;
  Bind(share.button, page, &SharePage::ShareClick);
  Bind(close.button, page, &SharePage::Close);
  return std::move(p.root);
}

std::unique_ptr<tp::GameObject> MakeSocialButtons() {
  auto root = std::make_unique<tp::GameObject>("SocialBtns");
  root->SetSize({120, 150});
  // Kept off while the fields are being filled. AddHomeCornerButtons switches it on after placing
  // it, so another user of this maker has to do the same.
  root->SetActive(false);
  auto* social = root->AddComponent<SocialBtnsController>();
  // One row for each network. The pointers lead to the controller's own fields, so the loop below
  // fills the controller directly, and a new network needs only its fields, its handler and a row
  // here.
  struct Net {
    const char* name;
    const char* icon;
    tp::Handle<tp::GameObject>* button;
    tp::Handle<tp::Text>* label;
    int* coins;
    void (SocialBtnsController::*click)();
  };
  const Net nets[] = {
      {"FacebookBtn", "ui/icon_facebook", &social->FacebookBtn, &social->FBCoinsTxt, &social->FBRewardCoins,
       &SocialBtnsController::FacebookBtnClick},
      {"YoutubeBtn", "ui/icon_youtube", &social->YoutubeBtn, &social->YoutubeCoinsTxt, &social->YoutubeRewardCoins,
       &SocialBtnsController::YoutubeBtnClick},
      {"TwitterBtn", "ui/icon_twitter", &social->TwitterBtn, &social->TwitterCoinsTxt, &social->TwitterRewardCoins,
       &SocialBtnsController::TwitterBtnClick},
      {"InstagramBtn", "ui/icon_instagram", &social->InstagramBtn, &social->InstagramCoinsTxt,
       &social->InstagramRewardCoins, &SocialBtnsController::InstagramBtnClick},
  };
  for (const Net& n : nets) {
    // The buttons are placed on the same spot, one over another, so the corner has room for one at
    // a time; the stored handles let the controller pick it.
    auto b = layout::MakeButton(root.get(), n.name, "ui/button_round", {112, 112}, {0, 16}, "", n.icon);
    // The reward on a small gold tag under the button.
    tp::GameObject* tag = layout::Node(b.object, "Reward", {100, 40}, {0, -66});
    // The ruby and the number sit 24 units to either side of the tag's middle. The number is
    // aligned left, so it starts at the same distance from the ruby however many digits it has.
    layout::Picture(tag, "Ruby", "ui/ruby_small", {30, 30}, {-24, 0});
    *n.label = layout::Label(tag, "Rubies", "0", 26, {60, 36}, {24, 2}, true, tp::Text::HAlign::Left,
                             tp::theme::kGold);
    *n.coins = 2;
    *n.button = b.object;
    // The click goes through the table's member pointer, so each button reaches its own handler.
    Bind(b.button, social, n.click);
  }
  return root;
}

std::unique_ptr<tp::GameObject> MakeMenuAdPage() {
  auto root = std::make_unique<tp::GameObject>("MenuAdPage");
  root->SetSize(kCanvas);
  auto* page = root->AddComponent<MenuAdPage>();
  // The picture, dimmer and buttons hang from Content and the page component from the root, so the
  // visible part can be switched off while the object that carries the page stays on.
  tp::GameObject* content = layout::Node(root.get(), "Content", kCanvas);
  tp::Image* dim = layout::Solid(content, "Dim", tp::theme::kShade, kCanvas);
  dim->SetOpacity(0.85f);
  dim->SetRaycastTarget(true);
  dim->gameObject()->AddComponent<tp::WindowCover>();
  tp::Image* picture = layout::Picture(content, "MenuAdImg", "ui/promo_sample", {520, 760}, {0, 30});
  // The picture itself becomes the button: it is made as a plain image, and the component added
  // here is fetched again below to connect the click.
  picture->gameObject()->AddComponent<tp::Button>()->SetPressScale(0.98f);
  layout::Label(picture->gameObject(), "Caption", "Tile Garden", 46, {480, 70}, {0, -304}, true,
                tp::Text::HAlign::Center, tp::theme::kTextDark);
  layout::Label(content, "Tag", "New from the makers of Tilepath", 30, {600, 44}, {0, 460}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  // The picture is 520 by 760 and centred at y 30, so its upper right corner is at (260, 410). The
  // button's centre is 14 units inside that corner on both axes. If the picture is resized, this
  // position has to follow by hand.
  auto close = layout::MakeButton(content, "CloseBtn", "ui/button_round", {84, 84}, {246, 396}, "", "ui/icon_close");
  page->Content = content;
  page->MenuAdImg = picture;
  page->CloseBtn = close.object;
  Bind(picture->gameObject()->GetComponent<tp::Button>(), page, &MenuAdPage::MenuAdClick);
  Bind(close.button, page, &MenuAdPage::Close);
  return root;
}

std::unique_ptr<tp::GameObject> MakeMoreGamesPanel() {
  // A small square like the corner buttons: the promoted game's tile, and what it is under it.
  auto root = std::make_unique<tp::GameObject>("MoreGames");
  root->SetSize({180, 150});
  // The same size and offset as the social buttons; AddHomeCornerButtons puts both roots at one
  // height, so the two corners line up.
  auto picture = layout::MakeButton(root.get(), "OtherGameImage", "ui/promo_mg_garden", {112, 112}, {0, 16});
  picture.button->SetPressScale(0.94f);
  layout::Label(root.get(), "Caption", "More games", 20, {180, 30}, {0, -56}, true, tp::Text::HAlign::Center,
                tp::theme::kGold);
  auto* controller = root->AddComponent<OtherGameController>();
  // The controller gets the button's face, the image that shows the promoted game, not the button
  // object.
  controller->OtherGameImage = picture.face;
  Bind(picture.button, controller, &OtherGameController::MGBtnClick);
  return root;
}

std::unique_ptr<tp::GameObject> MakeExitPopUp() {
  auto root = std::make_unique<tp::GameObject>("ExitPopUp");
  root->SetSize(kCanvas);
  auto* exit = root->AddComponent<ExitPopUp>();
  // Builds one complete dialog, with its own dimmer and card, under the exit root. The three
  // variants report to the one ExitPopUp component on that root, so the handlers are the same
  // whichever is shown. The picture makes the card 900 high instead of 460 and moves the text and
  // buttons down.
  auto variant = [&](const std::string& name, bool picture) {
    PageParts p = MakePage(name, "Leave Tilepath?", picture ? 900 : 460);
    p.card->SetName("Card");
    if (picture) {
      auto ad = layout::MakeButton(p.card, "ExitAdImg", "ui/promo_sample", {300, 438}, {0, p.Row(360)});
      ad.button->SetPressScale(0.97f);
      Bind(ad.button, exit, &ExitPopUp::ExitAdClick);
      (name == "PopUp_Ad_Landscape" ? exit->ExitAdImg_L : exit->ExitAdImg_P) = ad.face;
    }
    layout::Label(p.card, "Desc", "Your progress is saved.", 32, {480, 44}, {0, p.Row(picture ? 620 : 175)}, false,
                  tp::Text::HAlign::Center, tp::theme::kTextMuted);
    // At 240 wide and 130 off centre, the pills run from -250 to -10 and from 10 to 250, with 20
    // units between them.
    auto stay = IconPill(p.card, "NoBtn", true, "Stay", "", {-130, p.Row(picture ? 760 : 330)}, 240);
    auto quit = IconPill(p.card, "YesBtn", false, "Quit", "ui/icon_exit", {130, p.Row(picture ? 760 : 330)}, 240);
    Bind(stay.button, exit, &ExitPopUp::NoClick);
    Bind(quit.button, exit, &ExitPopUp::YesClick);
    // The exit root takes ownership and the plain pointer is kept for the fields below. The clicks
    // connected above stay good, since moving the unique_ptr doesn't move the object.
    tp::GameObject* o = root->AddChild(std::move(p.root));
    // The variants start hidden while the exit root stays on, so its component can choose one to
    // show.
    o->SetActive(false);
    return o;
  };
  exit->PopUp_NoAd = variant("PopUp_NoAd", false);
  exit->PopUp_Ad_Portrait = variant("PopUp_Ad_Portrait", true);
  exit->PopUp_Ad_Landscape = variant("PopUp_Ad_Landscape", true);
  return root;
}

void EnsurePopUpBackKey() {
  // Screens can call this again and again: once an instance exists nothing is added. Without a
  // running engine there is no root to attach to, and the call quietly does nothing.
  if (PopUpBackKey::instance) return;
  if (tp::Engine* engine = tp::Engine::current())
    engine->persistentRoot().CreateChild("PopUpBackKey")->AddComponent<PopUpBackKey>();
}

void AddFrameworkPages(tp::GameObject* canvas) {
  // The key handler hangs from the engine's persistent root, not from this canvas, and so is not
  // one of the children added below.
  EnsurePopUpBackKey();
  // The makers return owning pointers, and AddChild passes each tree on to the canvas.
  canvas->AddChild(MakeWelcomeGiftPage());
  canvas->AddChild(MakeGiftBoxPopUp());
  canvas->AddChild(MakeCoinsAddedPopUp());
  canvas->AddChild(MakeWatchToUnlockPopUp());
  canvas->AddChild(MakeRatePage());
  canvas->AddChild(MakeSharePage());
  canvas->AddChild(MakeMenuAdPage());
}

std::unique_ptr<tp::GameObject> MakeNotificationHandler() {
  auto o = std::make_unique<tp::GameObject>("NotificationHandler");
  auto* handler = o->AddComponent<NotificationHandler>();
  // The lines stand on their own, with no placeholder to fill in, so they can be used in any
  // order.
  handler->Allnotificaiontexts = {
      "Your tiles are waiting. One slide could join the path!",
      "A new level is ready when you are.",
      "The ball is resting in its cup. Roll it home today?",
      "Three stars are still out there. Come and collect them.",
      "A quiet puzzle for a quiet moment: Tilepath is open.",
      "Your next world is closer than you think.",
      "Hints are back on the table. Give the next level a go.",
      "Slide, join, roll: a few minutes of calm await.",
      "The goal is one path away.",
      "Missed you! Your progress is right where you left it.",
      "Try the Star mode: the ball picks the stars up on its way.",
      "Beat your best move count on a level you already passed.",
      "Tiles don't slide themselves. Come back and play!",
      "It has been a while. Your puzzles are still here.",
  };
  return o;
}

void EnsureNotificationController() {
  // Works like EnsurePopUpBackKey: one instance under the persistent root, and nothing at all
  // without an engine.
  if (NotificationController::instance) return;
  if (tp::Engine* engine = tp::Engine::current())
    engine->persistentRoot().CreateChild("NotificationController")->AddComponent<NotificationController>();
}

void AddHomeCornerButtons(tp::GameObject* home) {
  // AddChild returns a pointer to the object it took over, which is used here to place it before
  // it is switched on.
  tp::GameObject* social = home->AddChild(MakeSocialButtons());
  social->SetLocalPosition({286, 548, 0});
  social->SetActive(true);
  // The promotion of the publisher's other games in the opposite corner; it hides itself with nothing to show.
  home->AddChild(MakeMoreGamesPanel())->SetLocalPosition({-280, 548, 0});
}

void AddHomeRewardPages(tp::GameObject* canvas) {
  // The two shared services come first and live outside the canvas; the rest are its children and
  // belong to it. The back key is ensured here as well as in AddFrameworkPages, so neither
  // function depends on the other having run.
  EnsureNotificationController();
  EnsurePopUpBackKey();
  canvas->AddChild(MakeNotificationHandler());
  canvas->AddChild(MakeDateController());
  canvas->AddChild(MakeDailyGiftPage());
  canvas->AddChild(MakeOfflineEarningsPage());
  // Has nothing to draw, so a bare object with the component is enough and there is no maker for
  // it.
  canvas->CreateChild("RewardOffer")->AddComponent<RewardOffer>();
  canvas->AddChild(MakeExitPopUp());
}

}  // namespace scenes::prefabs
