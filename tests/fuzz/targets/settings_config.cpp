// Fuzz target: the game's config/settings.json reader. Any text leaves a salt (the built-in one or a 32-bit
// value the text names) and at most a log line, never a crash.
#include <cstdint>
#include <string_view>

#include "flow/c_player_prefs.h"
#include "platform/engine/log.h"

using flow::CPlayerPrefs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tp::LogCapture quiet;  // the refusals are expected; keep the fuzzer's output readable
  CPlayerPrefs::setSalt(CPlayerPrefs::kDefaultSalt);
  CPlayerPrefs::LoadSaltSettingText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz/settings.json");
  return 0;
}
