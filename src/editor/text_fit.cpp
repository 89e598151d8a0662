// Shrinking a label's font until its text fits.
#include "editor/text_fit.h"

#include "platform/engine/game_object.h"

namespace editor::text_fit {

namespace {

// The predicate runs again after each size change, so it must measure the text anew. From 20 down
// to 18 it tests 20 and 19, then settles on 18 untested.
template <typename Fits>
void Shrink(tp::Text& text, float largest, float smallest, Fits fits) {
  float size = largest;
  text.SetFontSize(size);
  while (size > smallest && !fits()) {
    size -= 1;
    text.SetFontSize(size);
  }
}

}  // namespace

void OneLine(tp::Text& text, float largest, float smallest) {
  // The rect's width is read once, before the first size change.
  const float width = text.gameObject()->size().x;
  Shrink(text, largest, smallest, [&] { return text.preferredWidth() <= width; });
}

void InRect(tp::Text& text, float largest, float smallest) {
  const float height = text.gameObject()->size().y;
  Shrink(text, largest, smallest, [&] { return text.preferredHeight() <= height; });
}

}  // namespace editor::text_fit
