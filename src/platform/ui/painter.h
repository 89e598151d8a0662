// Painter: what a Graphic draws with. Geometry is given in the object's own frame (canvas units, y up) with its
// draw matrix; the renderer maps it to window pixels.
#pragma once

#include <vector>

#include "platform/engine/transform.h"
#include "platform/engine/vec.h"
#include "platform/ui/sprite.h"

namespace tp {

// An axis-aligned rect in a local frame: lower-left corner and size.
struct Rect {
  Vec2 min{};
  Vec2 size{};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

// A part of a sprite in its pixels: top-left origin, y down (how picture files are laid out).
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// A triangle corner: local position, and the texture coordinate 0..1 (y down) when a sprite is drawn.
struct PaintVertex {
  Vec2 position{};
  Vec2 uv{};
};

class Painter {
 public:
  virtual ~Painter() = default;

  // Window pixels per canvas unit: text is rasterised at this density so it stays sharp.
  virtual float pixelsPerUnit() const = 0;

  virtual void FillRect(const Affine& matrix, Rect rect, Color color) = 0;
  virtual void DrawSprite(const SpritePtr& sprite, PixelRect source, const Affine& matrix, Rect rect, Color tint) = 0;
  // Triangles (three indices each); `sprite` may be null for flat colour.
  virtual void DrawTriangles(const SpritePtr& sprite, const std::vector<PaintVertex>& vertices,
                             const std::vector<int>& indices, const Affine& matrix, Color tint) = 0;
};

}  // namespace tp
