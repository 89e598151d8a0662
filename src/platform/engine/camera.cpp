/*
 * Fits the fixed canvas into the window at one uniform scale, centred, and maps points both ways;
 * y flips because screen y runs down.
 */
#include "platform/engine/camera.h"

#include <algorithm>

namespace tp {

Camera& Camera::main() {
  static Camera camera;
  return camera;
}

void Camera::SetWindowSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // The smaller ratio keeps the whole canvas visible: 1440x1280 gives scale 1, offset (360, 0).
  scale_ = std::min(width_ / kCanvasWidth, height_ / kCanvasHeight);
  offset_ = {(width_ - kCanvasWidth * scale_) / 2, (height_ - kCanvasHeight * scale_) / 2};
}

Vec2 Camera::ScreenToCanvas(Vec2 s) const {
  float x = (s.x - offset_.x) / scale_ - kCanvasWidth / 2;
  float y = (height_ - s.y - offset_.y) / scale_ - kCanvasHeight / 2;
  return {x, y};
}

Vec2 Camera::CanvasToScreen(Vec2 c) const {
  float x = (c.x + kCanvasWidth / 2) * scale_ + offset_.x;
  float y = height_ - ((c.y + kCanvasHeight / 2) * scale_ + offset_.y);
  return {x, y};
}

}  // namespace tp
