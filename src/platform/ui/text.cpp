// Text: layout from the font's metrics, rasterisation with SDL_ttf, and drawing of the cached picture.
#include "platform/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/resources.h"
#include "platform/ui/text_layout.h"

namespace tp {
namespace {

// Nearest whole size, at least 1: 32.4 gives 32 and 0.3 gives 1. Layout is measured at the size
// for fontSize_ alone, while the picture is rendered at the size for fontSize_ times the window's
// pixels per unit, so line breaks do not depend on the window.
int CanvasPixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

float Width(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// What a picture of a text was made from. Two texts that agree on all of it show the same pixels.
using PictureKey = std::tuple<std::string, int, bool, float, int, float, float, float, long long>;

// Pictures of texts shown more than once alike (a tagline on two screens, the same label on several cards) are
// rasterised once: the picture serves every text that shows it while one of them holds it.
std::map<PictureKey, std::weak_ptr<Sprite>>& SharedPictures() {
  // Weak pointers keep the table from holding pictures alive. An expired entry stays until the
  // same text is rasterised again or Rasterise sweeps the table.
  static std::map<PictureKey, std::weak_ptr<Sprite>> pictures;
  return pictures;
}

// Goes up on each miss in the shared table, before the font is fetched, so an attempt that yields
// no picture counts too.
long long rasterised = 0;

}  // namespace

long long Text::picturesRasterised() { return rasterised; }

// Leaves the old picture in place. Draw compares it with the current settings and remakes it when
// needed.
void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Engine::MarkDirty();
}

void Text::SetFontSize(float size) {
  // Clamped before the comparison, so asking for 0 when the size is already 1 changes nothing.
  size = std::max(1.0f, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  Engine::MarkDirty();
}

void Text::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  Engine::MarkDirty();
}

void Text::SetAlignment(HAlign h, VAlign v) {
  if (h == hAlign_ && v == vAlign_) return;
  hAlign_ = h;
  vAlign_ = v;
  Engine::MarkDirty();
}

void Text::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  Engine::MarkDirty();
}

// 0 stands for no limit, since BreakLines wraps only for widths above 0. An object without a width
// yet therefore does not wrap.
float Text::WrapWidth() const {
  if (!wrap_ || !gameObject()) return 0;
  return gameObject()->size().x > 0 ? gameObject()->size().x : 0;
}

// Without a font, ok stays false and the lists stay empty. Otherwise widths[i] belongs to
// lines[i].
Text::Metrics Text::Measure(int pixelSize, float wrapWidth) const {
  Metrics m;
  TTF_Font* font = Resources::Font(bold_, pixelSize);
  if (!font) return m;
  m.ok = true;
  m.lines = BreakLines(text_, wrapWidth, [font](const std::string& s) { return Width(font, s); });
  for (const std::string& line : m.lines) m.widths.push_back(Width(font, line));
  m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  float height = static_cast<float>(TTF_FontHeight(font));
  // The last line adds its own height instead of a full skip: three lines with skip 38 and height
  // 36 make 2 * 38 + 36 = 112.
  m.height = m.lines.empty() ? 0 : m.lineSkip * static_cast<float>(m.lines.size() - 1) + height;
  return m;
}

float Text::preferredWidth() const {
  Metrics m = Measure(CanvasPixelSize(fontSize_), 0);
  float widest = 0;
  for (float w : m.widths) widest = std::max(widest, w);
  // Undoes the rounding of the font size: 100 measured at 32 for a size of 32.4 becomes 101.25.
  return widest * fontSize_ / static_cast<float>(CanvasPixelSize(fontSize_));
}

float Text::preferredHeight() const {
  Metrics m = Measure(CanvasPixelSize(fontSize_), WrapWidth());
  return m.height * fontSize_ / static_cast<float>(CanvasPixelSize(fontSize_));
}

float Text::lineHeight() const {
  TTF_Font* font = Resources::Font(bold_, CanvasPixelSize(fontSize_));
  return font ? static_cast<float>(TTF_FontLineSkip(font)) * fontSize_ / CanvasPixelSize(fontSize_) : fontSize_;
}

// y grows upwards here, so a block of height 40 centred on y = 10 has its top at 30. A block
// taller than the rect spills down, both ways or up, depending on the alignment.
float Text::BlockTop(float height) const {
  Rect r = LocalRect();
  switch (vAlign_) {
    case VAlign::Top: return r.max().y;
    case VAlign::Middle: return r.center().y + height / 2;
    case VAlign::Bottom: return r.min.y + height;
  }
  return r.max().y;
}

Vec2 Text::EndOfTextPosition() const {
  Rect r = LocalRect();
  const float k = fontSize_ / static_cast<float>(CanvasPixelSize(fontSize_));
  Metrics m = Measure(CanvasPixelSize(fontSize_), WrapWidth());
  float lineSkip = m.ok ? m.lineSkip * k : fontSize_;
  // With no font or no lines the caret still gets the height of one line.
  float height = m.ok && !m.lines.empty() ? m.height * k : lineSkip;
  // Each line is aligned within the rect the same way the block is.
  float last = m.widths.empty() ? 0 : m.widths.back() * k;
  float x = r.min.x + last;
  if (hAlign_ == HAlign::Center) x = r.center().x + last / 2;
  if (hAlign_ == HAlign::Right) x = r.max().x;
  int lines = std::max<int>(1, static_cast<int>(m.lines.size()));
  float top = BlockTop(height);
  // With top 100, a skip of 40 and three lines, this gives 100 - 80 - 20 = 0.
  float y = top - lineSkip * static_cast<float>(lines - 1) - lineSkip / 2;
  return {x, y};
}

// Records what the picture is for before any early return, so an empty or failed result is not
// tried again on every Draw, only once a recorded value differs.
void Text::Rasterise(float pixelsPerUnit, Color color) {
  const int pixelSize = CanvasPixelSize(fontSize_ * pixelsPerUnit);
  const float wrap = WrapWidth();
  picture_.reset();
  pictureText_ = text_;
  picturePixelSize_ = pixelSize;
  pictureBold_ = bold_;
  pictureWrap_ = wrap;
  pictureAlign_ = hAlign_;
  pictureScale_ = pixelsPerUnit;
  pictureRed_ = color.r;
  pictureGreen_ = color.g;
  pictureBlue_ = color.b;
  if (text_.empty()) return;
  // Opacity is left out of the key because Draw applies it as a tint, so texts that differ only in
  // fade share one picture.
  const PictureKey key{text_, pixelSize, bold_, wrap, static_cast<int>(hAlign_), color.r, color.g, color.b,
                       Resources::generation()};
  auto& shared = SharedPictures();
  if (auto it = shared.find(key); it != shared.end()) {
    // lock() gives null once no text holds the picture, and a new one is then made.
    if ((picture_ = it->second.lock())) return;
  }
  ++rasterised;
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  const SDL_Color ink{channel(color.r), channel(color.g), channel(color.b), 255};

  // Lines break where they do at the canvas size, so the layout matches preferredHeight at any window size.
  Metrics layout = Measure(CanvasPixelSize(fontSize_), wrap);
  TTF_Font* font = Resources::Font(bold_, pixelSize);
  if (!layout.ok || !font) return;
  const int skip = TTF_FontLineSkip(font), height = TTF_FontHeight(font);
  std::vector<SDL_Surface*> rendered;
  int width = 0;
  for (const std::string& line : layout.lines) {
    // Empty lines keep a null slot, so the index still matches the row and a blank line takes up
    // its space.
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), ink);
    rendered.push_back(s);
    if (s) width = std::max(width, s->w);
  }
  const int total = skip * static_cast<int>(layout.lines.size() - 1) + height;
  if (width > 0 && total > 0) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, total, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target) {
      SDL_FillRect(target, nullptr, 0);
      for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        // Copies colour and alpha unchanged. Blending onto the transparent target would darken the
        // smoothed edges of the glyphs.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        int x = 0;
        if (hAlign_ == HAlign::Center) x = (width - s->w) / 2;
        if (hAlign_ == HAlign::Right) x = width - s->w;
        SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
        SDL_BlitSurface(s, nullptr, target, &dst);
      }
      // The sprite takes ownership of target, so only the line surfaces are freed below.
      picture_ = std::make_shared<Sprite>("text", target);
      // Pictures no text holds any more are forgotten as the table grows.
      if (shared.size() >= 64) std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
      shared[key] = picture_;
    } else {
      Log::Warning(std::string("Text: cannot make a picture: ") + SDL_GetError());
    }
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
}

void Text::Draw(Painter& painter, const Affine& matrix, float inheritedAlpha) {
  Color c = color();
  c.a *= inheritedAlpha;
  if (c.a <= 0 || text_.empty()) return;
  const float ppu = painter.pixelsPerUnit();
  if (ppu <= 0) return;
  // Opacity is not compared, so a fade reuses the picture, whereas a change of colour or window
  // scale makes a new one.
  if (text_ != pictureText_ || CanvasPixelSize(fontSize_ * ppu) != picturePixelSize_ || bold_ != pictureBold_ ||
      WrapWidth() != pictureWrap_ || hAlign_ != pictureAlign_ || ppu != pictureScale_ || c.r != pictureRed_ ||
      c.g != pictureGreen_ || c.b != pictureBlue_)
    Rasterise(ppu, c);
  if (!picture_) return;
  // Back from pixels to canvas units: 300 pixels at 1.5 per unit are 200 units wide.
  Vec2 size = picture_->size() * (1.0f / ppu);
  Rect r = LocalRect();
  float x = r.min.x;
  if (hAlign_ == HAlign::Center) x = r.center().x - size.x / 2;
  if (hAlign_ == HAlign::Right) x = r.max().x - size.x;
  float top = BlockTop(size.y);
  // The rect starts at its bottom edge, hence top - size.y. The tint is white because the ink is
  // already in the pixels.
  painter.DrawSprite(picture_, {0, 0, picture_->size().x, picture_->size().y}, matrix, {{x, top - size.y}, size},
                     {1, 1, 1, c.a});
}

}  // namespace tp
