// The palette order: delete first, the blank block at its key's entry, the rest in catalog order.
#include "editor/palette.h"

#include <algorithm>

using rules::TileP;
using rules::TileType;

namespace editor::palette {

std::vector<int> Order(const std::vector<TileP>& tilePs) {
  std::vector<int> order{kDelete};
  int block = -1;
  for (int i = 0; i < static_cast<int>(tilePs.size()); ++i) {
    const TileP& t = tilePs[static_cast<size_t>(i)];
    if (block < 0 && t.type == TileType::Fixed && t.paths.empty()) block = i;
    else order.push_back(i);
  }
  if (block >= 0) {
    const auto at = std::min(static_cast<size_t>(kBlockEntry), order.size());
    order.insert(order.begin() + static_cast<long>(at), block);
  }
  return order;
}

}  // namespace editor::palette
