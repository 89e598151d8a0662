// TileHint: cell placement and the catalog picture of a route cell.
#include "puzzle/tile_hint.h"

#include "platform/engine/game_object.h"
#include "puzzle/mono_utils.h"

namespace puzzle {

tp::Vec3 TileHint::GetLocalPosition(tp::Vec3 cell) const {
  return {(cell.x + 0.5f) * width, (cell.y + 0.5f) * width, 0};
}

void TileHint::UpdateUI() {
  tp::Image* img = image.get();
  if (!img) return;
  MonoUtils* catalog = MonoUtils::instance.get();
  const int i = catalog ? catalog->FindHint(paths) : -1;
  if (i >= 0 && i < static_cast<int>(catalog->hintSprites.size()) && catalog->hintSprites[size_t(i)]) {
    img->SetSprite(catalog->hintSprites[size_t(i)]);
    img->SetEnabled(true);
  } else {
    // No picture for this direction set: the cell stays invisible rather than a flat block.
    img->SetSprite(nullptr);
    img->SetEnabled(false);
  }
}

void TileHint::Start() {
  if (tp::GameObject* o = gameObject()) o->SetSize({width + kOverlap, width + kOverlap});
  UpdateUI();
}

}  // namespace puzzle
