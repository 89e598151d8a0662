// SdlPainter: the Painter over an SDL_Renderer: canvas -> window pixels, textures cached per sprite at the
// window's scale, clipping.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ui/painter.h"
#include "platform/ui/picture_copy.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tp {

struct Uint8Rgb {
  unsigned char r = 255, g = 255, b = 255;
};

class SdlPainter : public Painter {
 public:
  static constexpr unsigned kDefaultTargetFormat = 0x16362004;  // SDL_PIXELFORMAT_ARGB8888

  // `targetFormat`: the SDL pixel format of what the renderer draws into; opaque pictures are kept in it, so
  // copying them is a plain copy of memory.
  explicit SdlPainter(SDL_Renderer* renderer, unsigned targetFormat = kDefaultTargetFormat)
      : renderer_(renderer), targetFormat_(targetFormat) {}
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Takes the camera's current mapping (call at the start of each frame).
  void BeginFrame();
  // Frees the textures of sprites nobody holds any more.
  void ReleaseUnused();
  // A scene was loaded (call before its first frame): the pictures decoded so far give back their pixels, and
  // copies it does not ask for (draw, or is about to: a fully clear draw counts too) by the time it has settled
  // become spare.
  void NoteSceneLoaded();
  // Call every step: once the scene loaded last has been shown for kSettleSeconds (its fade and entrance
  // motions are over), frees the spare copies past the budget, then the decoded pixels of every loaded sprite,
  // which the copies now stand for. Both come back when needed again. The bytes freed (0 until then).
  size_t ReleaseIfSettled();
  static constexpr double kSettleSeconds = 1.0;
  // The bytes of spare copies kept, so that a screen shown again draws its first frame from them instead of
  // reading and scaling its pictures again; by default kSpareScreens window-sized pictures.
  void SetSpareBudget(size_t bytes) {
    spareBudget_ = bytes;
    spareBudgetSet_ = true;
  }
  static constexpr size_t kSpareScreens = 3;
  size_t textureCount() const { return textures_.size(); }
  // The bytes of all copies, and of those the scene loaded last has not asked for.
  size_t copyBytes() const;
  size_t idleCopyBytes() const;
  // Pictures scaled to the window's scale so far (each once per scale, tint included), for tests and benchmarks.
  long long scaledCopiesMade() const { return scaledCopiesMade_; }
  // Draws whose opaque middle was copied without blending, for tests.
  long long opaqueMiddlesDrawn() const { return opaqueMiddlesDrawn_; }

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
  // An opaque fill held back until the next draw: when that draw is an opaque picture over all of it (a scene's
  // background), the fill is dropped, which saves a software frame a whole pass over its pixels.
  void FillRectUnderPicture(const Affine& matrix, Rect rect, Color color);
  // Fills held back that were dropped, for tests.
  long long fillsDropped() const { return fillsDropped_; }
  void DrawSprite(const SpritePtr& sprite, PixelRect source, const Affine& matrix, Rect rect, Color tint) override;
  void DrawTriangles(const SpritePtr& sprite, const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                     const Affine& matrix, Color tint) override;

 private:
  // A sprite's textures: copies of its pixels, each made once at one pixel size with one colour and opacity
  // multiplied in. A still picture is then copied pixel for pixel with a plain blend: software rendering would
  // otherwise scale it through temporary surfaces, or modulate every pixel, on every frame.
  struct Copy {
    unsigned argb = 0xFFFFFFFF;  // the tint and opacity multiplied in
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    // How far in from every edge the copy is fully opaque (a rounded tile's middle): drawn pixel for pixel, that
    // middle is copied without blending. 0 when nothing worth it is.
    int opaqueInset = 0;
    long long lastUse = 0;  // the frame that last asked for it
    size_t bytes() const { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
  };
  struct Entry {
    std::weak_ptr<Sprite> owner;
    float scale = 1;  // the window scale the copies were made for; a resize drops them
    std::vector<Copy> copies;
    // Recent draws no copy fits: one asked for again (a still picture, not a fade or zoom animating) gets its
    // copy.
    std::vector<Copy> asked;
    // Parts of the picture (sprite pixels) found fully opaque or not, such as a sliced panel's middle: an opaque
    // part is copied without blending.
    struct Part {
      int x, y, w, h;
      bool opaque;
    };
    std::vector<Part> parts;
    // The header of the prepared copy it was drawn from, which tells its opaque parts without its pixels.
    std::optional<PreparedCopy> prepared;
  };
  // The most copies kept per picture, and draws remembered; past them a picture is scaled or modulated at draw
  // time.
  static constexpr size_t kMaxCopies = 12;
  static constexpr size_t kMaxAsked = 16;
  static constexpr size_t kMaxParts = 16;
  // Where a draw takes its pixels, and what must still be applied to them at draw time.
  struct Source {
    SDL_Texture* texture = nullptr;
    bool modulated = false;  // the tint
    unsigned char alpha = 255;  // the opacity
    int opaqueInset = 0;  // the copy's, when it is drawn as it is
  };
  Entry* EntryFor(const SpritePtr& sprite);
  // Whether every pixel of `part` (sprite pixels), and of the pixel around it that smoothing reads, is opaque.
  static bool PartOpaque(Entry& entry, const Sprite& sprite, PixelRect part);
  // Whether CopyAt may make the copy it does not have: never, only while the picture has room for another, or
  // always (the plain copy a draw falls back on: room is made by dropping the least recently drawn other copy).
  enum class Make { No, IfRoom, Always };
  // The copy of `sprite` at w x h under `argb`, made as `make` allows; nullptr if none.
  const Copy* CopyAt(Entry& entry, const Sprite& sprite, unsigned argb, int w, int h, Make make);
  // The texture for drawing `sprite` under `argb`: drawn whole and unturned at wholeW x wholeH pixels (0 x 0
  // otherwise), `enlarged` when past the window's scale.
  Source SourceFor(const SpritePtr& sprite, unsigned argb, int wholeW, int wholeH, bool enlarged);
  // A copy of the sprite's pixels with `argb` multiplied in, scaled to w x h (read as it is, when the build
  // prepared it); no texture on failure.
  Copy MakeCopy(Entry& entry, const Sprite& sprite, unsigned argb, int w, int h);
  // Draws a whole copy pixel for pixel with its top-left at window pixel (x, y), in five parts: the middle
  // `inset` pixels in from each edge unblended, the edges around it blended.
  void DrawWithOpaqueMiddle(SDL_Texture* texture, int inset, int x, int y, int w, int h);
  static void Destroy(Entry& entry);
  void ApplyClip();

  bool Idle(const Copy& copy) const { return copy.lastUse <= sceneLoadFrame_; }
  // Frees the spare copies past the budget: the copies of pictures the scene does not show, and the steps of a
  // fade or zoom that led to what it shows. The bytes freed.
  size_t TrimSpare();

  SDL_Renderer* renderer_;
  unsigned targetFormat_;
  long long scaledCopiesMade_ = 0;
  long long opaqueMiddlesDrawn_ = 0;
  long long fillsDropped_ = 0;
  // The fill held back: its window pixels (in the clip of its time) and colour; none when w is 0.
  Clip heldFill_{};
  unsigned char heldRgb_[3]{};
  void DrawHeldFill();
  long long frame_ = 0;  // counts BeginFrame calls
  long long sceneLoadFrame_ = 0;  // copies not asked for since this frame are idle: the scene does not show them
  bool settling_ = false;
  double settledAt_ = 0;  // unscaled time
  size_t spareBudget_ = 0;
  bool spareBudgetSet_ = false;  // else kSpareScreens window-sized pictures
  Affine screen_{};
  float pixelsPerUnit_ = 1;
  std::unordered_map<const Sprite*, Entry> textures_;
  std::vector<Clip> clips_;
};

}  // namespace tp
