// Reading a small data file whole, refusing one larger than its reader's cap before reading any of it.
#pragma once

#include <cstdint>
#include <string>

namespace tp {

struct SmallFile {
  bool found = false;  // false: no such file (not a fault for optional files)
  std::string text;
  std::string error;  // set when the file is there but too large or unreadable; `text` is then empty
  bool ok() const { return found && error.empty(); }
};

SmallFile ReadSmallFile(const std::string& path, std::uintmax_t maxBytes);

}  // namespace tp
