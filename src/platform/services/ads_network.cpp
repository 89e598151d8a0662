// Inside the ad SDK stand-in: the ads' shared state and the simulated network that delivers their events.
#include "platform/services/ads_network.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/handle.h"
#include "platform/engine/time.h"

namespace tp::services::detail {
namespace {

// Lives on the engine's persistent root and hands the network one tick per frame. A component rather than
// an engine system: it can be added from anywhere (a click handler runs inside a system), and it goes away
// with its engine.
class AdNetworkDriver : public Component {
 public:
  void Update() override { AdNetwork::Get().Deliver(Time::frameCount()); }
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
  if (Engine* engine = Engine::current()) Driver() = engine->persistentRoot().AddComponent<AdNetworkDriver>();
}

void AdNetwork::Post(int latency, std::function<void()> fire) {
  EnsureDriver();
  queue_.push_back({Time::frameCount() + std::max(1, latency), nextSeq_++, std::move(fire)});
}

void AdNetwork::Deliver(long long frame) {
  std::vector<Pending> due;
  auto split = std::stable_partition(queue_.begin(), queue_.end(), [frame](const Pending& p) { return p.due > frame; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
  queue_.erase(split, queue_.end());
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  // Handlers may post more events; those are due on later frames and stay in queue_.
  for (Pending& p : due) p.fire();
}

AdUnitScript AdNetwork::ScriptFor(const std::string& adUnitId) const {
  for (const auto& [id, script] : scripts)
    if (id == adUnitId) return script;
  return {};
}

int AdNetwork::LatencyFor(const std::string& adUnitId) const {
  int scripted = ScriptFor(adUnitId).latencyFrames;
  return scripted > 0 ? scripted : defaultLatency;
}

void AdNetwork::Reset() {
  queue_.clear();
  scripts.clear();
  defaultLatency = 1;
  configuration = {};
  initialized = false;
  shown.reset();
  banners.clear();
  showOverlay.RemoveAllListeners();
  closeOverlay.RemoveAllListeners();
  bannerChanged.RemoveAllListeners();
}

}  // namespace tp::services::detail
