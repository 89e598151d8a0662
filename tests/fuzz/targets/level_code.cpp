// Fuzz target: the level code reader. Any text gives a level or a message, never a crash; a level it gives is
// one a code can hold, and its own code reads back to the same level.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/rules/level_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tp::Result<Level> read = rules::DecodeLevel(text);
  if (read.ok() == !read.error().empty()) std::abort();  // exactly one of a level and a message
  if (!read.ok()) return 0;
  if (!rules::LevelCodeFault(*read).ok()) std::abort();
  const tp::Result<std::string> written = rules::EncodeLevel(*read);
  if (!written.ok()) std::abort();
  const tp::Result<Level> again = rules::DecodeLevel(rules::GroupedCode(written.value()));
  if (!again.ok() || !(*again == *read)) std::abort();
  return 0;
}
