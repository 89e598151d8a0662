// Inside the ad SDK stand-in: the ads' shared state and the simulated network that delivers their events.
#include "platform/services/ads_network.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/handle.h"
#include "platform/engine/time.h"
#include "platform/services/ad_overlay.h"

namespace tp::services::detail {
namespace {

// Lives on the engine's persistent root and hands the network one tick per frame. A component rather than
// an engine system: it can be added from anywhere (a click handler runs inside a system), and it goes away
// with its engine.
class AdNetworkDriver : public Component {
 public:
  void Update() override { AdNetwork::Get().Deliver(Time::frameCount(), Time::unscaledTime()); }
};

Handle<AdNetworkDriver>& Driver() {
  static Handle<AdNetworkDriver> driver;
  return driver;
}

}  // namespace

AdNetwork& AdNetwork::Get() {
  static AdNetwork network;
  return network;
}

void AdNetwork::EnsureDriver() {
  if (Driver()) return;
  Engine* engine = Engine::current();
  if (!engine) return;
  Driver() = engine->persistentRoot().AddComponent<AdNetworkDriver>();
  // What the network puts on screen is drawn above every scene.
  if (!AdOverlay::current()) engine->persistentRoot().CreateChild("AdOverlay")->AddComponent<AdOverlay>();
}

void AdNetwork::Post(int latency, std::function<void()> fire, double seconds) {
  EnsureDriver();
  queue_.push_back({Time::frameCount() + std::max(1, latency), Time::unscaledTime() + std::max(0.0, seconds),
                    nextSeq_++, std::move(fire)});
}

void AdNetwork::Deliver(long long frame, double now) {
  std::vector<Pending> due;
  // A small tolerance: sums of fixed steps land a hair under a whole number of seconds.
  auto waiting = [frame, now](const Pending& p) { return p.due > frame || p.dueTime > now + 1e-9; };
  auto split = std::stable_partition(queue_.begin(), queue_.end(), waiting);
  due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
  queue_.erase(split, queue_.end());
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  // Handlers may post more events; those are due on later frames and stay in queue_.
  for (Pending& p : due) p.fire();
}

AdUnitScript AdNetwork::ScriptFor(const std::string& adUnitId, AdFormat format) const {
  for (const auto& [id, script] : scripts)
    if (id == adUnitId) return script;
  for (const auto& [kind, script] : formatScripts)
    if (kind == format) return script;
  return {};
}

int AdNetwork::LatencyFor(const std::string& adUnitId, AdFormat format) const {
  int scripted = ScriptFor(adUnitId, format).latencyFrames;
  return scripted > 0 ? scripted : defaultLatency;
}

double AdNetwork::LoadSecondsFor(const std::string& adUnitId, AdFormat format) const {
  return ScriptFor(adUnitId, format).loadSeconds.value_or(defaultLoadSeconds);
}

void AdNetwork::Reset() {
  queue_.clear();
  scripts.clear();
  formatScripts.clear();
  defaultLatency = 1;
  defaultLoadSeconds = kDefaultLoadSeconds;
  configuration = {};
  initialized = false;
  shown.reset();
  banners.clear();
  showOverlay.RemoveAllListeners();
  closeOverlay.RemoveAllListeners();
  bannerChanged.RemoveAllListeners();
  if (screenChanged) screenChanged();
}

}  // namespace tp::services::detail
