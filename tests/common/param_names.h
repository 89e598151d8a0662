// Readable names for parameterised tests: GoogleTest allows only letters, digits and '_' in them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test_common {

// "hint panel" -> "hint_panel", "\"Classic\"" -> "Classic", "world 0 level 58" -> "world_0_level_58".
inline std::string PlainName(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    else if (!out.empty() && out.back() != '_') out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "unnamed" : out;
}

// Names each case by its `name` field.
struct ByName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return PlainName(info.param.name);
  }
};

// Names each case by how GoogleTest prints it (plain values, or a case with its own PrintTo).
struct ByPrinted {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return PlainName(::testing::PrintToString(info.param));
  }
};

}  // namespace test_common
