// Easing curves by kind, and their names.
#include "platform/tween/ease.h"

#include <array>
#include <utility>

namespace tp {

namespace {

// Looked up by the enum value held in each pair, so the order of entries does not matter; the size
// 10 has to grow with the list, since surplus initialisers do not compile.
constexpr std::array<std::pair<Ease, std::string_view>, 10> kNames{{
    {Ease::Linear, "linear"},
    {Ease::Spring, "spring"},
    {Ease::EaseInQuad, "easeInQuad"},
    {Ease::EaseOutQuad, "easeOutQuad"},
    {Ease::EaseInOutQuad, "easeInOutQuad"},
    {Ease::EaseOutCubic, "easeOutCubic"},
    {Ease::EaseInOutSine, "easeInOutSine"},
    {Ease::EaseOutExpo, "easeOutExpo"},
    {Ease::EaseInBack, "easeInBack"},
    {Ease::EaseOutBack, "easeOutBack"},
}};

}  // namespace

float Evaluate(Ease kind, float t) {
  switch (kind) {
    case Ease::Linear: return ease::Linear(t);
    case Ease::Spring: return ease::Spring(t);
    case Ease::EaseInQuad: return ease::InQuad(t);
    case Ease::EaseOutQuad: return ease::OutQuad(t);
    case Ease::EaseInOutQuad: return ease::InOutQuad(t);
    case Ease::EaseOutCubic: return ease::OutCubic(t);
    case Ease::EaseInOutSine: return ease::InOutSine(t);
    case Ease::EaseOutExpo: return ease::OutExpo(t);
    case Ease::EaseInBack: return ease::InBack(t);
    case Ease::EaseOutBack: return ease::OutBack(t);
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above; progress
  // then passes through unchanged.
  return t;
}

std::string_view EaseName(Ease kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  // Matches the fallback in Evaluate: a kind without an entry is named after the linear curve it
  // gets.
  return "linear";
}

}  // namespace tp
