// Text: a UTF-8 label in DejaVu Sans, aligned and wrapped in its rect, rasterised anti-aliased at the pixel
// size it is drawn at, in its colour, and kept as a picture until what it shows changes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace tp {

class Text : public Graphic {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  // Labels let touches pass to what is under them unless told otherwise.
  Text() { SetRaycastTarget(false); }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }  // canvas units
  void SetFontSize(float size);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  HAlign horizontalAlignment() const { return hAlign_; }
  VAlign verticalAlignment() const { return vAlign_; }
  void SetAlignment(HAlign h, VAlign v);
  // Wrapping breaks lines at spaces to stay within the rect's width.
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);

  // The width of the widest line as written (no wrapping), and the height of the text wrapped in the rect's
  // width; canvas units, from the font's metrics at the canvas size (the same at every window size).
  float preferredWidth() const;
  float preferredHeight() const;
  // Distance between baselines, canvas units.
  float lineHeight() const;
  // Where the text ends (the caret's spot: x after the last character, y at the middle of the last line),
  // in the object's frame.
  Vec2 EndOfTextPosition() const;

  void Draw(Painter& painter, const Affine& matrix, float inheritedAlpha) override;

  // Pictures of texts rasterised so far; a text shown alike by another that holds its picture takes that one
  // instead (tests).
  static long long picturesRasterised();

 private:
  struct Metrics {
    bool ok = false;
    std::vector<std::string> lines;
    std::vector<float> widths;
    float lineSkip = 0, height = 0;  // the last line's ascent+descent, so a block ends where its glyphs do
  };
  Metrics Measure(int pixelSize, float wrapWidth) const;
  float WrapWidth() const;
  // The block's top edge in the object's frame for a block of `height`.
  float BlockTop(float height) const;
  void Rasterise(float pixelsPerUnit, Color color);

  std::string text_;
  float fontSize_ = 32;
  bool bold_ = false;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
  bool wrap_ = true;

  // The picture of the text and what it was made for.
  SpritePtr picture_;
  std::string pictureText_;
  int picturePixelSize_ = 0;
  bool pictureBold_ = false;
  float pictureWrap_ = -1;
  // Drawn in its own colour rather than white tinted at draw time: a plain blend is far cheaper in software.
  float pictureRed_ = -1, pictureGreen_ = -1, pictureBlue_ = -1;
  HAlign pictureAlign_ = HAlign::Left;
  float pictureScale_ = 0;
};

}  // namespace tp
