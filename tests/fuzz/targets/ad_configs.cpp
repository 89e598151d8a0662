// Fuzz target: the ad configuration reader. Any text gives a configuration or the fault that refused it, never
// a crash and never both.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ads/ad_configs.h"

using ads::AdConfigLoad;
using ads::ParseAdConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AdConfigLoad load = ParseAdConfig(std::string(reinterpret_cast<const char*>(data), size));
  if (load.file.has_value() == !load.fault.empty()) std::abort();
  return 0;
}
