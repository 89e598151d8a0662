// ReadSmallFile: size first, so a huge file costs a stat, not its contents in memory.
#include "platform/engine/small_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tp {

SmallFile ReadSmallFile(const std::string& path, std::uintmax_t maxBytes) {
  namespace fs = std::filesystem;
  SmallFile out;
  std::error_code ec;
  if (!fs::exists(path, ec)) return out;
  out.found = true;
  if (!fs::is_regular_file(path, ec)) {
    out.error = path + ": not a file";
    return out;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > maxBytes) {
    out.error = path + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                " such a file may have; not read";
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || text.str().size() > maxBytes) {  // unreadable, or grown since the size was taken
    out.error = path + ": cannot be read";
    return out;
  }
  out.text = std::move(text).str();
  return out;
}

}  // namespace tp
