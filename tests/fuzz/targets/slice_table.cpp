// Fuzz target: the slices.json reader. Any text gives a table (perhaps empty) and messages, never a crash; every
// border it keeps is a finite number no less than 0.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ui/slice_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tp::SliceTable table = tp::ParseSliceTable(text, "fuzz/slices.json");
  for (const auto& [name, b] : table.borders) {
    for (float v : {b.left, b.right, b.bottom, b.top}) {
      if (!std::isfinite(v) || v < 0) std::abort();
    }
  }
  return 0;
}
