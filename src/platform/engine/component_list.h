// ComponentList: components in registration order, walked by the engine each step while entries come and go.
#pragma once

#include <cstdint>
#include <vector>

namespace tp {

class Component;

// Entries are kept sorted by the serial the engine gave each component when it registered, so a list holding
// only some components still walks them in registration order. A walk tolerates changes made by the code it
// calls: a removed entry leaves a hole (closed by Compact once no walk runs), an entry added behind the walk's
// place is reached by that walk only when its serial is below the walk's limit, one added before it is not.
class ComponentList {
 public:
  void Insert(Component* c, std::uint64_t serial);
  void Remove(const Component* c, std::uint64_t serial);
  bool empty() const { return entries_.empty(); }

  // Calls visit(c) for every live entry with a serial below `limit`, in order. After a visit, while `c` is
  // still listed (a freed component has left the list), keep(c) says whether it stays.
  template <class Visit, class Keep>
  void Walk(std::uint64_t limit, Visit&& visit, Keep&& keep);

  // Closes the holes; does nothing while a walk runs.
  void Compact();

 private:
  struct Entry {
    std::uint64_t serial;
    Component* component;  // nullptr: removed
  };
  // A running walk's place; walks may nest (a broadcast from inside an update).
  struct Cursor {
    std::size_t at;
    Cursor* outer;
  };
  struct CursorScope {
    ComponentList& list;
    Cursor cursor;
    explicit CursorScope(ComponentList& l) : list(l), cursor{0, l.cursors_} { l.cursors_ = &cursor; }
    ~CursorScope() { list.cursors_ = cursor.outer; }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;
  };

  std::vector<Entry> entries_;
  Cursor* cursors_ = nullptr;
  bool holes_ = false;
};

template <class Visit, class Keep>
void ComponentList::Walk(std::uint64_t limit, Visit&& visit, Keep&& keep) {
  CursorScope scope(*this);
  std::size_t& at = scope.cursor.at;
  for (; at < entries_.size() && entries_[at].serial < limit; ++at) {
    Component* c = entries_[at].component;
    if (!c) continue;
    visit(c);
    // Inserts before our place moved `at` along with the entry.
    if (entries_[at].component == c && !keep(c)) {
      entries_[at].component = nullptr;
      holes_ = true;
    }
  }
}

}  // namespace tp
