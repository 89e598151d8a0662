// The slices.json reader; the only place the UI layer touches JSON.
#include "platform/ui/slice_table.h"

#include <nlohmann/json.hpp>

namespace tp {

SliceTable ParseSliceTable(const std::string& text, const std::string& fileName) {
  SliceTable table;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    table.problems.push_back(fileName + ": not valid JSON (" + e.what() + ")");
    return table;
  }
  if (!doc.is_object()) {
    table.problems.push_back(fileName + ": expected an object of file name -> [left, right, bottom, top]");
    return table;
  }
  for (const auto& [name, value] : doc.items()) {
    bool ok = value.is_array() && value.size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = value[i].is_number() && value[i].get<double>() >= 0;
    if (!ok) {
      table.problems.push_back(fileName + ": entry \"" + name + "\" must be four non-negative numbers");
      continue;
    }
    table.borders[name] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                           value[3].get<float>()};
  }
  return table;
}

}  // namespace tp
