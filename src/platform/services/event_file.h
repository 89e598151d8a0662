// The analytics event file: JSON lines appended whole, capped in size with one older file kept, and read back
// so that a line cut short by a crash is skipped instead of breaking the read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tp::services {

class EventFile {
 public:
  static constexpr const char* kName = "analytics.jsonl";
  static constexpr const char* kOlderName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kDefaultLimit = 512 * 1024;

  // When a line would take the file past `limit` bytes, the file becomes the older file (replacing it) and a
  // new one starts.
  EventFile(std::string dir, std::uintmax_t limit);
  ~EventFile() { Close(); }
  EventFile(const EventFile&) = delete;
  EventFile& operator=(const EventFile&) = delete;

  const std::string& dir() const { return dir_; }
  // Appends `line` (which holds no newline) and a newline in one write, flushed to the OS; false on failure.
  bool Append(const std::string& line);
  void Close();

 private:
  bool Open();

  std::string dir_;
  std::uintmax_t limit_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
};

struct EventFileContents {
  std::vector<nlohmann::json> lines;  // oldest first
  int skipped = 0;                    // lines that were not a whole JSON object
};

// Reads the older file, then the current one, from `dir`; missing files read as empty.
EventFileContents ReadEventFiles(const std::string& dir);

}  // namespace tp::services
