// GridTile: four mirrored copies per column and row of a quarter.
#include "editor/grid_tile.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/ui/image.h"

namespace editor {

// Reads the picture of a source object once at start and lays copies of it around the layer's
// origin, working outwards in one quarter and mirroring each position into the other three. With
// numRight 2 and numTop 3 that gives 24 copies, numbered 0 to 23.
void GridTile::Start() {
  const tp::GameObject* source = tile.get();
  tp::GameObject* layer = parentTransform.get();
  const tp::Image* picture = source ? source->GetComponent<tp::Image>() : nullptr;
  if (!layer || !picture || !picture->sprite()) {
    tp::Log::Warning("GridTile: nothing to repeat (no layer, image or picture)");
    return;
  }
  const tp::Vec2 size = picture->sprite()->units();
  const float w = size.x, h = size.y;
  int n = 0;
  for (int i = 0; i < numRight; ++i) {
    for (int j = 0; j < numTop; ++j) {
      // Centres sit half a picture off the axes so that mirrored copies meet without overlap: at
      // width 100 the first is at 50 and its mirror at -50, the next at 150.
      const float x = w / 2 + w * static_cast<float>(i);
      const float y = h / 2 + h * static_cast<float>(j);
      for (tp::Vec3 at : {tp::Vec3{x, y, 0}, tp::Vec3{-x, y, 0}, tp::Vec3{x, -y, 0}, tp::Vec3{-x, -y, 0}}) {
        tp::GameObject* copy = layer->CreateChild(source->name() + "_" + std::to_string(n++));
        copy->SetLocalScale({1, 1, 1});
        copy->SetSize(size);
        copy->SetLocalPosition(at);
        auto* image = copy->AddComponent<tp::Image>();
        image->SetSprite(picture->sprite());
        image->SetColor(picture->color());
        image->SetRaycastTarget(false);
      }
    }
  }
}

}  // namespace editor
