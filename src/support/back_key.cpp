// The pop-ups' first claim on the back key, as filled in by the layer that owns them.
#include "support/back_key.h"

namespace support::back_key {
namespace {

OverlayAnswer& Answer() {
  static OverlayAnswer answer;
  return answer;
}

}  // namespace

void SetOverlayAnswer(OverlayAnswer answer) { Answer() = std::move(answer); }

bool OverlayTookIt() { return Answer() && Answer()(); }

}  // namespace support::back_key
