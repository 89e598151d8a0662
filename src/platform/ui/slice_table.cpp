// The slices.json reader; the only place the UI layer touches JSON.
#include "platform/ui/slice_table.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace tp {

SliceTable ParseSliceTable(const std::string& text, const std::string& fileName) {
  SliceTable table;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number no double holds (1e999)
    table.problems.push_back(fileName + ": not valid JSON (" + e.what() + ")");
    return table;
  }
  if (!doc.is_object()) {
    table.problems.push_back(fileName + ": expected an object of file name -> [left, right, bottom, top]");
    return table;
  }
  for (const auto& [name, value] : doc.items()) {
    bool ok = value.is_array() && value.size() == 4;
    float border[4] = {};
    for (size_t i = 0; ok && i < 4; ++i) {
      // Checked as a double: a number beyond a float's range has no float to become.
      double v = value[i].is_number() ? value[i].get<double>() : -1;
      ok = v >= 0 && v <= std::numeric_limits<float>::max();
      if (ok) border[i] = static_cast<float>(v);
    }
    if (!ok) {
      table.problems.push_back(fileName + ": entry \"" + name + "\" must be four non-negative numbers");
      continue;
    }
    table.borders[name] = {border[0], border[1], border[2], border[3]};
  }
  return table;
}

}  // namespace tp
