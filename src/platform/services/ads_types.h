// Plain records of the ad SDK stand-in: errors, rewards, request settings, sizes and test scripts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tp::services {

struct AdError {
  static constexpr int kInternal = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNetworkError = 2;
  static constexpr int kNoFill = 3;
  static constexpr int kNotReady = 4;
  static constexpr int kAlreadyShowing = 5;

  int code = kInternal;
  std::string message{};
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

// Unset: the request says nothing either way and the network decides.
enum class ChildDirectedTreatment { Unset, ChildDirected, NotChildDirected };

struct RequestConfiguration {
  std::vector<std::string> testDeviceIds{};
  ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unset;
};

// What a load asks for; the game always sends an empty one.
struct AdRequest {
  std::vector<std::string> keywords{};
};

struct InitializationStatus {
  std::map<std::string, bool> adapters;  // adapter name -> ready
};

enum class AdFormat { Interstitial, Rewarded, Banner };

const char* AdFormatName(AdFormat format);

struct AdSize {
  int width = 320;
  int height = 50;
  static constexpr AdSize Banner() { return {320, 50}; }
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

// How the stand-in network answers requests for one ad-unit id, or for every unit of a kind (tests and the
// harness script it; the default fills).
struct AdUnitScript {
  bool failToLoad = false;
  std::string failMessage = "No fill";
  int latencyFrames = 0;  // frames until each event; 0 takes the network's default
  // Seconds (unscaled) a load takes before its answer, on top of the frames; nullopt: the network's default.
  std::optional<double> loadSeconds{};
  bool failToShow = false;
  // Rewarded: nullopt earns the reward only when the viewer sat it out (EarnShownReward before the close);
  // true or false decides it regardless.
  std::optional<bool> earnReward{};
  bool rewardAfterClose = false;  // the earned-reward event follows the closed event instead of leading it
  Reward reward{};
  double videoSeconds = 5;  // the countdown the rewarded overlay shows
};

// A full-screen ad on screen, for the overlay that draws it.
struct ShownAd {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId{};
  Reward reward{};
  double videoSeconds = 0;
};

// A live banner, for the overlay that draws the strip (drawn while loaded and visible).
struct BannerState {
  int id = 0;
  std::string adUnitId{};
  AdSize size{};
  AdPosition position = AdPosition::Bottom;
  bool loaded = false;
  bool visible = false;
};

}  // namespace tp::services
