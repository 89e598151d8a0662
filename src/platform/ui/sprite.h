// Sprite: a picture held as pixels in memory, with its size and 9-slice borders; renderers make textures of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/vec.h"

struct SDL_Surface;

namespace tp {

// 9-slice borders in canvas units (the pixels of the picture's 1x art: pictures are made at the size they are
// drawn).
struct SpriteBorder {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool any() const { return left > 0 || right > 0 || bottom > 0 || top > 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
 public:
  using Reader = std::function<SDL_Surface*()>;
  // Takes ownership of `surface` (converted to 32-bit ARGB if it is in another format).
  Sprite(std::string name, SDL_Surface* surface, SpriteBorder border = {});
  // A picture known by its size: `reader` gives its pixels when they are first needed (a picture a screen
  // never draws, such as a hint's, is never decoded). `density` is its pixels per canvas unit: 1, or 2 and 3
  // for art made for screens with more pixels.
  Sprite(std::string name, int width, int height, SpriteBorder border, Reader reader, int density = 1);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }
  // The picture's pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Pixels per canvas unit, and the size the picture is made to be drawn at, in canvas units.
  int density() const { return density_; }
  Vec2 units() const { return size() * (1.0f / static_cast<float>(density_)); }
  const SpriteBorder& border() const { return border_; }
  // Every pixel fully opaque: such a picture can be copied without blending, which software rendering does
  // several times faster. Known once the pixels have been read (false before).
  bool opaque() const { return opaque_; }
  // Tells the opacity without the pixels (a prepared copy's file says it); what the pixels said stays.
  void NoteOpacity(bool opaque) const;
  // The pixels, ARGB8888; read back from the picture's file when they were released. nullptr only when the
  // conversion (or the read) failed.
  SDL_Surface* surface() const;

  // Frees the pixels when they can be read again (a sprite made from pixels, without a reader, keeps them for
  // life: they exist nowhere else); the size, borders and opacity stay known. The bytes freed.
  size_t ReleasePixels();
  // The pixels are in memory now.
  bool hasPixels() const { return surface_ != nullptr; }
  // Its pixels come from a picture file (by its name), not from pixels handed over.
  bool fromFile() const { return static_cast<bool>(reader_); }

 private:
  std::string name_;
  mutable SDL_Surface* surface_ = nullptr;
  mutable Reader reader_;  // dropped when a read fails, so a broken file is not read again every frame
  int width_ = 0, height_ = 0;
  int density_ = 1;
  SpriteBorder border_;
  mutable bool opaque_ = false;
  mutable bool opacityKnown_ = false;

  void FitBorders();
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace tp
