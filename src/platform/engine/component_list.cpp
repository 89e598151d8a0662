// ComponentList: sorted inserts, removal by hole, compaction between walks.
#include "platform/engine/component_list.h"

#include <algorithm>

namespace tp {

namespace {

struct BySerial {
  template <class E>
  bool operator()(const E& e, std::uint64_t serial) const {
    return e.serial < serial;
  }
};

}  // namespace

void ComponentList::Insert(Component* c, std::uint64_t serial) {
  if (entries_.empty() || entries_.back().serial < serial) {  // the usual case: a component just registered
    entries_.push_back({serial, c});
    return;
  }
  auto it = std::lower_bound(entries_.begin(), entries_.end(), serial, BySerial{});
  if (it != entries_.end() && it->serial == serial) {
    it->component = c;  // back into its own hole, or already listed: nothing moves
    return;
  }
  const auto at = static_cast<std::size_t>(it - entries_.begin());
  entries_.insert(it, {serial, c});
  for (Cursor* cur = cursors_; cur; cur = cur->outer)
    if (at <= cur->at) ++cur->at;
}

void ComponentList::Remove(const Component* c, std::uint64_t serial) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), serial, BySerial{});
  if (it == entries_.end() || it->serial != serial || it->component != c) return;
  it->component = nullptr;
  holes_ = true;
}

void ComponentList::Compact() {
  if (!holes_ || cursors_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
                 entries_.end());
  holes_ = false;
}

}  // namespace tp
