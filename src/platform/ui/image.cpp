// Image: the geometry of plain, 9-sliced and filled sprites, handed to the painter in the object's frame.
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace tp {

// An unchanged value returns before MarkDirty, so code may set the same one every frame without
// marking the engine dirty. The setters below keep the same rule.
void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Engine::MarkDirty();
}

void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  Engine::MarkDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so 1.5 on an already full image counts as no change.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  Engine::MarkDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  Engine::MarkDirty();
}

void Image::SetFillOrigin(int origin) {
  // Any nonzero origin is stored as 1, because DrawFilled compares with exactly 0 and 1.
  origin = origin ? 1 : 0;
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  Engine::MarkDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  Engine::MarkDirty();
}

void Image::SetPreserveRatio(bool on) {
  if (on == preserveRatio_) return;
  preserveRatio_ = on;
  Engine::MarkDirty();
}

void Image::SetNativeSize() {
  if (sprite_ && gameObject()) gameObject()->SetSize(sprite_->units());
}

Rect Image::Fitted(Rect r) const {
  // A zero width or height would be a divisor in the ratios below.
  if (!preserveRatio_ || !sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0) return r;
  // The smaller ratio lets the whole picture fit: 200x100 in a 100x100 rect gives k = 0.5 and a
  // 100x50 result, with 25 left over above and below.
  float k = std::min(r.size.x / sprite_->width(), r.size.y / sprite_->height());
  Vec2 size{sprite_->width() * k, sprite_->height() * k};
  return {r.center() - size * 0.5f, size};
}

void Image::Draw(Painter& p, const Affine& m, float inheritedAlpha) {
  Color c = color();
  c.a *= inheritedAlpha;
  Rect r = LocalRect();
  if (c.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
  // Tested before the missing sprite because DrawFilled copes with none, while the later branches
  // dereference it. A Sliced image whose sprite has no border ends in the plain draw, and there
  // preserveRatio applies to it too.
  if (type_ == Type::Filled) {
    DrawFilled(p, m, Fitted(r), c);
  } else if (!sprite_) {
    p.FillRect(m, r, c);
  } else if (type_ == Type::Sliced && sprite_->border().any()) {
    DrawSliced(p, m, r, c);
  } else {
    p.DrawSprite(sprite_, {0, 0, sprite_->size().x, sprite_->size().y}, m, Fitted(r), c);
  }
}

void Image::DrawSliced(Painter& p, const Affine& m, Rect r, Color c) {
  const SpriteBorder& b = sprite_->border();  // canvas units; the picture has `d` pixels for each
  const float W = sprite_->size().x, H = sprite_->size().y, d = static_cast<float>(sprite_->density());
  // A rect smaller than its corners shrinks them evenly rather than overlapping them.
  float kx = b.left + b.right > r.size.x ? r.size.x / (b.left + b.right) : 1;
  // Borders of 30 and 30 in a rect 40 high give 2/3, so each takes 20 and the middle row vanishes.
  // Two zero borders never reach the division, as Draw lets only positive sizes through.
  float ky = b.bottom + b.top > r.size.y ? r.size.y / (b.bottom + b.top) : 1;
  // The source cuts ignore kx and ky, so a shrunken corner still shows its whole piece of the
  // picture.
  const float srcX[4] = {0, b.left * d, W - b.right * d, W};
  const float srcY[4] = {0, b.top * d, H - b.bottom * d, H};  // picture rows: top first
  const float dstX[4] = {r.min.x, r.min.x + b.left * kx, r.max().x - b.right * kx, r.max().x};
  // Picture rows run down while canvas y runs up, so row i's lower edge is dstY[i + 1].
  const float dstY[4] = {r.max().y, r.max().y - b.top * ky, r.min.y + b.bottom * ky, r.min.y};  // top first
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      PixelRect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      Rect dst{{dstX[col], dstY[row + 1]}, {dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]}};
      // Skips the cells of absent borders and a middle squeezed to nothing.
      if (src.w <= 0 || src.h <= 0 || dst.size.x <= 0 || dst.size.y <= 0) continue;
      p.DrawSprite(sprite_, src, m, dst, c);
    }
}

void Image::DrawFilled(Painter& p, const Affine& m, Rect r, Color c) {
  const float f = fillAmount_;
  if (f <= 0) return;
  const Vec2 S = sprite_ ? sprite_->size() : Vec2{1, 1};
  if (f >= 1) {
    if (sprite_) p.DrawSprite(sprite_, {0, 0, S.x, S.y}, m, r, c);
    else p.FillRect(m, r, c);
    return;
  }
  PixelRect src{0, 0, S.x, S.y};
  Rect dst = r;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      // Source and destination are cut by the same fraction, so the picture is uncovered, not
      // squashed: 0.25 of a 200-pixel picture in a 100-wide rect puts 50 pixels into 25 units.
      src.w = S.x * f;
      dst.size.x = r.size.x * f;
      if (fillOrigin_ == 1) {
        src.x = S.x - src.w;
        dst.min.x = r.max().x - dst.size.x;
      }
      break;
    case FillMethod::Vertical:
      src.h = S.y * f;
      dst.size.y = r.size.y * f;
      // The source counts from the top and the rect from the bottom, so each origin has to shift
      // just one of them.
      if (fillOrigin_ == 0) src.y = S.y - src.h;  // the bottom rows of the picture
      else dst.min.y = r.max().y - dst.size.y;
      break;
    case FillMethod::Radial360:
      DrawRadial(p, m, r, c);
      return;
  }
  if (sprite_) p.DrawSprite(sprite_, src, m, dst, c);
  else p.FillRect(m, dst, c);
}

void Image::DrawRadial(Painter& p, const Affine& m, Rect r, Color c) {
  // Work on the square [-1,1]^2: a ray at angle phi from the top meets the border at dir / max(|x|,|y|).
  // The swept region is the fan from the centre through the corners it passes.
  const float sweep = fillAmount_ * 2 * 3.14159265358979f;
  const float side = fillClockwise_ ? 1.0f : -1.0f;
  auto border = [&](float phi) {
    float x = side * std::sin(phi), y = std::cos(phi);
    // Sine and cosine are never both zero, so k cannot be 0.
    float k = std::max(std::abs(x), std::abs(y));
    return Vec2{x / k, y / k};
  };
  std::vector<Vec2> ring{border(0)};
  for (int corner = 0; corner < 4; ++corner) {
    float phi = (0.25f + 0.5f * corner) * 3.14159265358979f;
    // A corner exactly at the sweep's end is left to the closing push, which would otherwise
    // repeat it. A fill of 0.5 passes the corners at 45 and 135 degrees, giving a ring of four
    // points and three triangles.
    if (phi >= sweep) break;
    ring.push_back(border(phi));
  }
  ring.push_back(border(sweep));
  std::vector<PaintVertex> vertices;
  auto vertex = [&](Vec2 q) {
    Vec2 pos{r.center().x + q.x * r.size.x / 2, r.center().y + q.y * r.size.y / 2};
    // The second pair runs 0..1 from the top left, hence the flipped y.
    vertices.push_back({pos, {(q.x + 1) / 2, (1 - q.y) / 2}});
  };
  vertex({0, 0});
  for (Vec2 q : ring) vertex(q);
  std::vector<int> indices;
  // Every triangle shares vertex 0, the centre. The last ring point is not joined to the first,
  // which leaves the unfilled wedge open.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  p.DrawTriangles(sprite_, vertices, indices, m, c);
}

}  // namespace tp
