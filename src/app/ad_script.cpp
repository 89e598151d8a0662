// The harness's ad and network lines, applied to the ad SDK stand-in and the network switch.
#include "app/ad_script.h"

#include <cmath>
#include <optional>

#include "platform/services/ads_sdk.h"
#include "platform/services/os.h"
#include "platform/web/float_text.h"

namespace app {
namespace {

using tp::services::AdFormat;
using tp::services::MobileAds;

// The spelling must match exactly; for any other word the result is empty, which ParseAdCommand
// turns into its error message.
std::optional<AdFormat> KindNamed(const std::string& word) {
  if (word == "interstitial") return AdFormat::Interstitial;
  if (word == "rewarded") return AdFormat::Rewarded;
  if (word == "banner") return AdFormat::Banner;
  return std::nullopt;
}

constexpr const char* kUsage =
    "ads takes fill KIND, fail KIND, latency KIND SECONDS, order earned-first|closed-first, close or earn "
    "(KIND: interstitial, rewarded, banner)";

}  // namespace

// Expects at least one word, and takes any first word but "network" for an ads line. "ads latency
// banner 1.5" leaves text "latency", value "banner" and numbers {1.5}. Numbers are appended and
// RunAdCommand reads the first, so the step has to arrive with none. After an error the step may
// be partly filled.
std::string ParseAdCommand(const std::vector<std::string>& words, ScriptStep& step) {
  if (words[0] == "network") {
    step.verb = ScriptStep::Verb::Network;
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return "network takes on or off";
    step.text = words[1];
    return "";
  }
  step.verb = ScriptStep::Verb::Ads;
  if (words.size() < 2) return kUsage;
  const std::string& what = words[1];
  step.text = what;
  if (what == "close" || what == "earn") return words.size() == 2 ? "" : "ads " + what + " takes nothing more";
  if (what == "order") {
    if (words.size() != 3 || (words[2] != "earned-first" && words[2] != "closed-first"))
      return "ads order takes earned-first or closed-first";
    step.value = words[2];
    return "";
  }
  if (what != "fill" && what != "fail" && what != "latency") return kUsage;
  // The count includes the word "ads" itself: "ads fill banner" is 3 words, "ads latency banner 2"
  // is 4.
  size_t want = what == "latency" ? 4 : 3;
  if (words.size() != want)
    return what == "latency" ? "ads latency takes a kind and seconds" : "ads " + what + " takes a kind";
  // RunAdCommand dereferences KindNamed of this word without a check, so an unknown kind has to
  // stop here.
  if (!KindNamed(words[2])) return "\"" + words[2] + "\" is not an ad kind (interstitial, rewarded, banner)";
  step.value = words[2];
  if (what == "latency") {
    const std::string& w = words[3];
    std::optional<float> seconds = tp::ReadFloatText<float>(w);
    // NaN and infinity need the finite test, since neither compares as less than 0.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
      return "ads latency needs 0 or more seconds, not \"" + w + "\"";
    step.numbers.push_back(*seconds);
  }
  return "";
}

std::string RunAdCommand(const ScriptStep& step) {
  if (step.verb == ScriptStep::Verb::Network) {
    tp::services::Os::SetNetworkOverride(step.text == "on");
    return "";
  }
  const std::string& what = step.text;
  if (what == "close") {
    if (!MobileAds::Shown()) return "ads close: no ad on screen";
    MobileAds::CloseShown();
    return "";
  }
  if (what == "earn") {
    auto shown = MobileAds::Shown();
    if (!shown || shown->format != AdFormat::Rewarded) return "ads earn: no rewarded video on screen";
    MobileAds::EarnShownReward();
    return "";
  }
  // An order line names no kind: its value holds "earned-first" or "closed-first", which KindNamed
  // does not know, so rewarded is chosen before the lookup.
  AdFormat kind = what == "order" ? AdFormat::Rewarded : *KindNamed(step.value);
  // Starts from the kind's present script and changes one field, so "ads fail banner" leaves the
  // banner's latency as it was.
  tp::services::AdUnitScript script = MobileAds::ScriptForFormat(kind);
  if (what == "fill") script.failToLoad = false;
  if (what == "fail") script.failToLoad = true;
  if (what == "latency") script.loadSeconds = step.numbers[0];
  if (what == "order") script.rewardAfterClose = step.value == "closed-first";
  MobileAds::ScriptFormat(kind, script);
  return "";
}

}  // namespace app
