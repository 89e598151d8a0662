// The editor's tile palette: which catalog tile each palette entry puts on the board.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "puzzle/rules/level.h"

namespace editor {

namespace palette {

// The delete entry stands for "no tile".
inline constexpr int kDelete = -1;
// The two entries the keys choose: D deletes, Space puts the blank Fixed block (the plain wall that fills a
// cell the route must go around).
inline constexpr int kDeleteEntry = 0;
inline constexpr int kBlockEntry = 18;

// The catalog index of every palette entry, in entry order: the delete entry first, then every catalog tile in
// catalog order, except that the blank Fixed block is moved to kBlockEntry.
std::vector<int> Order(const std::vector<rules::TileP>& tilePs);

}  // namespace palette

// Carried by each palette entry (a child of the palette grid): the catalog tile it places.
class PaletteEntry : public tp::Component {
 public:
  int catalogIndex = palette::kDelete;
  bool isDelete() const { return catalogIndex == palette::kDelete; }
};

}  // namespace editor
