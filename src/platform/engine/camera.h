// Screen <-> canvas <-> world conversion: a 720x1280 canvas (y up, origin at the centre) letter-boxed into the
// window, and 100 canvas units per world unit.
#pragma once

#include "platform/engine/vec.h"

namespace tp {

class Camera {
 public:
  static constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
  static constexpr float kUnitsPerWorldUnit = 100;

  static Camera& main();

  void SetWindowSize(int width, int height);
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }
  // Pixels per canvas unit, and where the canvas's lower-left corner sits in the window.
  float scale() const { return scale_; }
  Vec2 offset() const { return offset_; }

  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const {
    Vec2 c = ScreenToCanvas(screen);
    return {c.x / kUnitsPerWorldUnit, c.y / kUnitsPerWorldUnit, 0};
  }

 private:
  int width_ = 720, height_ = 1280;
  float scale_ = 1;
  Vec2 offset_{};
};

}  // namespace tp
