// Sprite: a picture held as pixels in memory, with its size and 9-slice borders; renderers make textures of it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/vec.h"

struct SDL_Surface;

namespace tp {

// 9-slice borders in sprite pixels (which are canvas units: pictures are made at the size they are drawn).
struct SpriteBorder {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool any() const { return left > 0 || right > 0 || bottom > 0 || top > 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
 public:
  // Takes ownership of `surface` (converted to 32-bit ARGB if it is in another format).
  Sprite(std::string name, SDL_Surface* surface, SpriteBorder border = {});
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const SpriteBorder& border() const { return border_; }
  // Every pixel fully opaque: such a picture can be copied without blending, which software rendering does
  // several times faster.
  bool opaque() const { return opaque_; }
  // The pixels, ARGB8888; nullptr only when the conversion failed.
  SDL_Surface* surface() const { return surface_; }

 private:
  std::string name_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  SpriteBorder border_;
  bool opaque_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace tp
