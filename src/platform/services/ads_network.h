// Inside the ad SDK stand-in: the ads' shared state and the simulated network that delivers their events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/services/ads_types.h"

namespace tp::services::detail {

enum class AdPhase { Idle, Loading, Loaded, Showing, Used };

struct FullScreenCore {
  AdFormat format{};
  std::string adUnitId{};
  bool released = false;
  AdPhase phase = AdPhase::Idle;
  unsigned generation = 0;  // a newer LoadAd makes the answer to an older one stale
  bool viewerEarned = false;
  bool earnedRaised = false;
  Event<> loaded{};
  Event<const AdError&> failedToLoad{};
  Event<> opening{};
  Event<const AdError&> failedToShow{};
  Event<> closed{};
  Event<const Reward&> earned{};
};

struct BannerCore {
  int id = 0;
  std::string adUnitId{};
  AdSize size{};
  AdPosition position = AdPosition::Bottom;
  bool released = false;
  AdPhase phase = AdPhase::Idle;
  unsigned generation = 0;
  bool visible = false;
  Event<> loaded{};
  Event<const AdError&> failedToLoad{};
  Event<> opening{};
  Event<> closed{};

  BannerState State() const { return {id, adUnitId, size, position, phase == AdPhase::Loaded, visible}; }
};

// The one simulated network of the process.
class AdNetwork {
 public:
  static AdNetwork& Get();

  // Runs `fire` `latency` frames from now (at least one) and no sooner than `seconds` of unscaled time from
  // now. Events due in the same frame keep their order.
  void Post(int latency, std::function<void()> fire, double seconds = 0);
  // Raises every event due by `frame` and `now` (unscaled seconds); called once per frame.
  void Deliver(long long frame, double now);

  static constexpr double kDefaultLoadSeconds = 0.8;  // a typical fill on a phone's network
  int defaultLatency = 1;
  double defaultLoadSeconds = kDefaultLoadSeconds;
  int LatencyFor(const std::string& adUnitId, AdFormat format) const;
  double LoadSecondsFor(const std::string& adUnitId, AdFormat format) const;
  // The unit's own script, else its kind's, else the default.
  AdUnitScript ScriptFor(const std::string& adUnitId, AdFormat format) const;
  std::vector<std::pair<std::string, AdUnitScript>> scripts;
  std::vector<std::pair<AdFormat, AdUnitScript>> formatScripts;

  RequestConfiguration configuration;
  bool initialized = false;

  std::shared_ptr<FullScreenCore> shown;
  std::vector<std::weak_ptr<BannerCore>> banners;
  int nextBannerId = 1;

  Event<const ShownAd&> showOverlay;
  Event<> closeOverlay;
  Event<const BannerState&> bannerChanged;
  // The drawn overlay's own hook: called whenever the shown ad or a banner changes. Reset leaves it alone.
  std::function<void()> screenChanged;

  void Reset();

 private:
  struct Pending {
    long long due;
    double dueTime;
    unsigned long long seq;
    std::function<void()> fire;
  };
  void EnsureDriver();

  std::vector<Pending> queue_;
  unsigned long long nextSeq_ = 0;
};

}  // namespace tp::services::detail
