// Fuzz target: the level file reader. Any text gives a level or a message, never a crash; a level it accepts
// is written and read back to the same level.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/rules/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tp::Result<LevelPtr> load = rules::ParseLevel(text, "fuzz");
  if (load.ok() == !load.error().empty()) std::abort();  // exactly one of a level and a message
  if (!load.ok()) return 0;
  const std::string written = rules::WriteLevel(*load.value());
  const tp::Result<LevelPtr> again = rules::ParseLevel(written, "fuzz-written");
  if (!again.ok() || rules::WriteLevel(*again.value()) != written) std::abort();
  return 0;
}
