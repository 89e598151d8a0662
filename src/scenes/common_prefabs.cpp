/*
 * Builds the object trees of the screen fader, the toast and the ruby counter, and returns each
 * one as a unique_ptr, so the caller owns it until it passes it on. The fader and the toast follow
 * one pattern: visuals first, then an animator with named states, then the component that receives
 * pointers to both. State names must match between AddState and the transitions, and the fader's
 * covered state takes its name from ScreenFader itself.
 */
#include "scenes/common_prefabs.h"

#include "flow/currency/currency_ballance.h"
#include "platform/engine/camera.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/layout_kit.h"
#include "support/screen_fader.h"
#include "support/toast.h"

using support::ScreenFader;
using support::Toast;
using flow::CurrencyBallance;

namespace scenes::prefabs {
namespace {

// Linear blend that reaches `to` at t = 1: from 1 to 0, t = 0.25 gives opacity 0.75. The ends are
// captured by value because the clip outlives this call.
tp::AnimationClip Fade(float duration, float from, float to) {
  return {duration, false, [from, to](tp::GameObject& o, float t) {
            if (auto* image = o.GetComponent<tp::Image>()) image->SetOpacity(from + (to - from) * t);
          }};
}

// The scale ends at 1 whatever it starts from: with scaleFrom 0.9, t = 0.5 gives 0.95. The default
// of 1 leaves the size alone.
tp::AnimationClip GroupFade(float duration, float from, float to, float scaleFrom = 1) {
  return {duration, false, [=](tp::GameObject& o, float t) {
            if (auto* group = o.GetComponent<tp::CanvasGroup>()) group->SetAlpha(from + (to - from) * t);
            float s = scaleFrom + (1 - scaleFrom) * t;
            o.SetLocalScale({s, s, 1});
          }};
}

// Names no source state, unlike OnBool, which ties its transition to one.
tp::AnimatorTransition OnTrigger(const std::string& to, const std::string& trigger) {
  tp::AnimatorTransition t;
  t.to = to;
  t.trigger = trigger;
  return t;
}

tp::AnimatorTransition OnBool(const std::string& from, const std::string& to, const std::string& name, bool value) {
  tp::AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.bools = {{name, value}};
  return t;
}

}  // namespace

std::unique_ptr<tp::GameObject> MakeScreenFader() {
  auto root = std::make_unique<tp::GameObject>("ScreenFader");
  root->SetSize({tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight});
  auto* cover = root->AddComponent<tp::Image>();
  cover->SetColor(tp::theme::kShade);
  cover->SetOpacity(0);
  cover->SetEnabled(false);  // blocks touches only while a fade runs

  auto* animator = root->AddComponent<tp::Animator>();
  // The covered state is entered as the fade-out begins and holds the cover once it is opaque, so a load that
  // finishes at the same moment always finds the screen covered.
  animator->AddState("ScreenFader_Clear", Fade(0.01f, 0, 0));
  animator->AddState(ScreenFader::kOutState, Fade(ScreenFader::DURATION, 0, 1));
  animator->AddState("ScreenFader_In", Fade(ScreenFader::DURATION, 1, 0));
  animator->SetDefaultState("ScreenFader_Clear");
  animator->AddTransition(OnTrigger(ScreenFader::kOutState, "fade_out"));
  animator->AddTransition(OnTrigger("ScreenFader_In", "fade_in"));
  // Unscaled time lets a fade finish even while game time is slowed or stopped.
  animator->SetUpdateMode(tp::Animator::UpdateMode::Unscaled);

  auto* fader = root->AddComponent<ScreenFader>();
  fader->animator = animator;
  fader->blocker = cover;
  return root;
}

std::unique_ptr<tp::GameObject> MakeToast() {
  auto root = std::make_unique<tp::GameObject>("Toast");
  root->SetSize({600, 72});
  root->SetLocalPosition({0, -420, 0});
  // Taps pass through the toast to the screen beneath it.
  root->AddComponent<tp::CanvasGroup>()->SetBlocksRaycasts(false);

  auto* background = layout::Picture(root.get(), "Background", "ui/toast_bg", {200, 72}, {}, true);
  auto* message = layout::Label(root.get(), "Message", "", 30, {640, 72}, {0, 2});
  background->gameObject()->SetActive(false);
  message->gameObject()->SetActive(false);

  auto* animator = root->AddComponent<tp::Animator>();
  animator->AddState("Toast_Hidden", GroupFade(0.01f, 0, 0));
  animator->AddState("Toast_Shown", GroupFade(0.2f, 0, 1, 0.9f));
  animator->AddState("Toast_Hiding", GroupFade(Toast::kHideTime, 1, 0));
  animator->SetDefaultState("Toast_Hidden");
  animator->AddTransition(OnBool("Toast_Hidden", "Toast_Shown", "show", true));
  // A message that arrives during the hide brings the panel back. Toast_Hiding has no transition
  // to Toast_Hidden and needs none: its clip ends at alpha 0, which looks the same.
  animator->AddTransition(OnBool("Toast_Hiding", "Toast_Shown", "show", true));
  animator->AddTransition(OnBool("Toast_Shown", "Toast_Hiding", "show", false));

  auto* toast = root->AddComponent<Toast>();
  toast->backgroundTransform = background->gameObject();
  toast->messageTransform = message->gameObject();
  return root;
}

std::unique_ptr<tp::GameObject> MakeRubyCounter() {
  constexpr tp::Vec2 kBox{140, 60};
  constexpr float kRuby = 44;  // the small ruby's own size
  constexpr float kInset = 12;
  auto root = std::make_unique<tp::GameObject>("Rubies");
  root->SetSize(kBox);
  layout::Picture(root.get(), "Box", "ui/panel_box", kBox, {}, true);
  // With the box 140 wide this is -70 + 12 + 44 = -14, which puts the ruby's centre at -36.
  const float rubyRight = -kBox.x / 2 + kInset + kRuby;
  layout::Picture(root.get(), "Ruby", "ui/ruby_small", {kRuby, kRuby}, {rubyRight - kRuby / 2, 1});
  // The number centred in the room right of the ruby.
  const float room = kBox.x / 2 - kInset / 2 - rubyRight;
  // The room is 70 - 6 + 14 = 78, so the label runs from x -14 to 64 with its centre at 25.
  tp::Text* balance = layout::Label(root.get(), "Balance", "", 32, {room, 50}, {rubyRight + room / 2, 2}, true,
                                    tp::Text::HAlign::Center, tp::theme::kGold);
  balance->gameObject()->AddComponent<CurrencyBallance>();
  return root;
}

}  // namespace scenes::prefabs
