// Font sizes that keep a label's text inside its rect: the editor's labels show texts of any length.
#pragma once

#include "platform/ui/text.h"

namespace editor::text_fit {

// The largest font size from `largest` down to `smallest` (whole steps) at which `text` stays on one line
// within its rect's width; `smallest` when none does.
void OneLine(tp::Text& text, float largest, float smallest);
// The same for the wrapped text's height within the rect.
void InRect(tp::Text& text, float largest, float smallest);

}  // namespace editor::text_fit
