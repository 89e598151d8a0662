// WindowCover: the window's corners, in canvas units, brought into the parent's frame.
#include "platform/ui/window_cover.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"

namespace tp {

// Runs on enable and again each Update, so the rect follows window resizes and parent changes.
void WindowCover::Fit() {
  GameObject* o = gameObject();
  if (!o) return;
  const Camera& camera = Camera::main();
  // Screen y counts downward here, so the lower-left corner is at y = windowHeight.
  const Vec2 lowerLeft = camera.ScreenToCanvas({0, static_cast<float>(camera.windowHeight())});
  const Vec2 upperRight = camera.ScreenToCanvas({static_cast<float>(camera.windowWidth()), 0});
  const Affine toParent = o->parent() ? o->parent()->WorldMatrix().Inverse() : Affine{};
  const Vec2 a = toParent.Apply(lowerLeft), b = toParent.Apply(upperRight);
  // A mirrored parent can swap the corners; min and max keep the size positive.
  const Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 size{std::max(a.x, b.x) - min.x, std::max(a.y, b.y) - min.y};
  // Position refers to the pivot: min -50, width 100 and pivot 0.5 give x = 0.
  const Vec2 at{min.x + o->pivot().x * size.x, min.y + o->pivot().y * size.y};
  if (o->size() != size) o->SetSize(size);
  const Vec3 now = o->localPosition();
  if (now.x != at.x || now.y != at.y) o->SetLocalPosition({at.x, at.y, now.z});
}

}  // namespace tp
