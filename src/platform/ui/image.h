// Image: draws a sprite (plain, 9-sliced or partly filled) tinted by its colour, or a flat rect of its colour.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace tp {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return type_; }
  void SetType(Type type);

  // Filled: how much shows, 0..1. Horizontal fills from the left (origin 0) or right (1); vertical from the
  // bottom (0) or top (1); radial sweeps from the top, clockwise unless told otherwise.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);

  // Simple and Filled: keep the sprite's proportions, centred in the rect.
  bool preserveRatio() const { return preserveRatio_; }
  void SetPreserveRatio(bool on);

  // Sizes the rect to the sprite's pixels (one pixel per canvas unit).
  void SetNativeSize();

  void Draw(Painter& painter, const Affine& matrix, float inheritedAlpha) override;

 private:
  Rect Fitted(Rect r) const;
  void DrawSliced(Painter& p, const Affine& m, Rect r, Color c);
  void DrawFilled(Painter& p, const Affine& m, Rect r, Color c);
  void DrawRadial(Painter& p, const Affine& m, Rect r, Color c);

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveRatio_ = false;
};

}  // namespace tp
