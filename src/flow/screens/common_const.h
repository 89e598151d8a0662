// CommonConst: build-wide switches the screen controllers apply when they become active.
#pragma once

namespace flow {

struct CommonConst {
  // Settings written through CPlayerPrefs are encrypted.
  static constexpr bool ENCRYPTION_PREFS = true;
};

}  // namespace flow
