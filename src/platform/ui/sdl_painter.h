// SdlPainter: the Painter over an SDL_Renderer: canvas -> window pixels, textures cached per sprite, clipping.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tp {

struct Uint8Rgb {
  unsigned char r = 255, g = 255, b = 255;
};

class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Takes the camera's current mapping (call at the start of each frame).
  void BeginFrame();
  // Frees the textures of sprites nobody holds any more.
  void ReleaseUnused();
  size_t textureCount() const { return textures_.size(); }

  // A rectangle of window pixels, top-left origin.
  struct Clip {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The window-pixel bounds of `rect` under `matrix`.
  Clip PixelBounds(const Affine& matrix, Rect rect) const;
  // Clips to a rectangle of window pixels, intersected with the current clip.
  void PushPixelClip(Clip clip);

  // Clips to the window-pixel bounds of `rect` under `matrix`, intersected with the current clip.
  // Returns false when nothing is left visible (the pop is still needed).
  bool PushClip(const Affine& matrix, Rect rect);
  void PopClip();
  // Whether any of `rect` under `matrix` falls inside the current clip (the whole output when none): what lies
  // outside is not drawn at all, which saves the software renderer the work on scrolled-away content.
  bool Visible(const Affine& matrix, Rect rect) const;

  // The canvas-to-window mapping.
  const Affine& screen() const { return screen_; }

  float pixelsPerUnit() const override { return pixelsPerUnit_; }
  void FillRect(const Affine& matrix, Rect rect, Color color) override;
  void DrawSprite(const SpritePtr& sprite, PixelRect source, const Affine& matrix, Rect rect, Color tint) override;
  void DrawTriangles(const SpritePtr& sprite, const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                     const Affine& matrix, Color tint) override;

 private:
  struct Entry {
    std::weak_ptr<Sprite> owner;
    SDL_Texture* texture = nullptr;
    // The same picture with a colour multiplied in, one per tint (0xRRGGBB): a plain copy draws several
    // times faster than a colour-modulated one in software.
    std::unordered_map<unsigned, SDL_Texture*> tinted;
  };
  // The most tints kept per picture; a picture whose colour animates beyond them is modulated at draw time.
  static constexpr size_t kMaxTints = 8;
  SDL_Texture* TextureFor(const SpritePtr& sprite);
  // The texture drawn for `sprite` under the colour (r, g, b): a cached tinted copy when there is one (then
  // `modulated` is false), else the plain texture to be colour-modulated.
  SDL_Texture* TintedTextureFor(const SpritePtr& sprite, Uint8Rgb rgb, bool& modulated);
  static void Destroy(Entry& entry);
  void ApplyClip();

  SDL_Renderer* renderer_;
  Affine screen_{};
  float pixelsPerUnit_ = 1;
  std::unordered_map<const Sprite*, Entry> textures_;
  std::vector<Clip> clips_;
};

}  // namespace tp
