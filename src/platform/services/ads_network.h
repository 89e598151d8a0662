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

  // Runs `fire` `latency` frames from now (at least one). Events due in the same frame keep their order.
  void Post(int latency, std::function<void()> fire);
  // Raises every event due by `frame`; called once per frame.
  void Deliver(long long frame);

  int defaultLatency = 1;
  int LatencyFor(const std::string& adUnitId) const;
  AdUnitScript ScriptFor(const std::string& adUnitId) const;
  std::vector<std::pair<std::string, AdUnitScript>> scripts;

  RequestConfiguration configuration;
  bool initialized = false;

  std::shared_ptr<FullScreenCore> shown;
  std::vector<std::weak_ptr<BannerCore>> banners;
  int nextBannerId = 1;

  Event<const ShownAd&> showOverlay;
  Event<> closeOverlay;
  Event<const BannerState&> bannerChanged;

  void Reset();

 private:
  struct Pending {
    long long due;
    unsigned long long seq;
    std::function<void()> fire;
  };
  void EnsureDriver();

  std::vector<Pending> queue_;
  unsigned long long nextSeq_ = 0;
};

}  // namespace tp::services::detail
