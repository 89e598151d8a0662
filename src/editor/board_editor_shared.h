// What the board editor's source files share: cells from positions, and the small null-safe steps on pieces that
// may not be wired (a test builds the editor without its controls).
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "platform/ui/text.h"
#include "puzzle/rules/level.h"

namespace editor::board_detail {

inline rules::Cell ToCell(tp::Vec3 v) { return rules::Cell::FromVec3(v); }

inline tp::Vec3 CellVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0}; }

inline void SetText(const tp::Handle<tp::Text>& text, const std::string& value) {
  if (tp::Text* t = text.get()) t->SetText(value);
}

inline void SetShown(const tp::Handle<tp::GameObject>& object, bool shown) {
  if (tp::GameObject* o = object.get()) o->SetActive(shown);
}

inline void DestroyChildren(const tp::Handle<tp::GameObject>& region) {
  if (tp::GameObject* r = region.get())
    for (const auto& child : r->children()) tp::Destroy(child.get());
}

// Names the tests and the harness find pieces by: PREFIX_X_Y.
inline std::string CellName(const char* prefix, rules::Cell c) {
  return std::string(prefix) + "_" + std::to_string(c.x) + "_" + std::to_string(c.y);
}

}  // namespace editor::board_detail
