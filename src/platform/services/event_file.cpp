// The analytics event file: whole-line appends, size cap with rotation, and a reader that skips torn lines.
#include "platform/services/event_file.h"

#include <filesystem>
#include <fstream>

namespace tp::services {
namespace {

namespace fs = std::filesystem;

std::string PathIn(const std::string& dir, const char* name) { return (fs::path(dir) / name).string(); }

// True when the file ends in the middle of a line: the last write was cut short.
bool EndsTorn(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  char last = '\n';
  in.get(last);
  return last != '\n';
}

void ReadInto(const std::string& path, EventFileContents& out) {
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
      ++out.skipped;
      continue;
    }
    out.lines.push_back(std::move(value));
  }
}

}  // namespace

EventFile::EventFile(std::string dir, std::uintmax_t limit) : dir_(std::move(dir)), limit_(limit) {}

bool EventFile::Open() {
  if (file_) return true;
  std::string path = PathIn(dir_, kName);
  bool torn = EndsTorn(path);
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) return false;
  std::error_code ec;
  size_ = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
  if (ec) size_ = 0;
  // End the torn fragment here so the next line starts clean; the reader skips the fragment.
  if (torn && std::fputc('\n', file_) != EOF) ++size_;
  return true;
}

bool EventFile::Append(const std::string& line) {
  if (!Open()) return false;
  if (size_ > 0 && size_ + line.size() + 1 > limit_) {
    Close();
    std::error_code ec;
    fs::rename(PathIn(dir_, kName), PathIn(dir_, kOlderName), ec);  // replaces the older file at once
    if (ec || !Open()) return false;
  }
  std::string whole = line + '\n';
  bool ok = std::fwrite(whole.data(), 1, whole.size(), file_) == whole.size() && std::fflush(file_) == 0;
  if (ok) {
    size_ += whole.size();
  } else {
    Close();  // reopened (and its tail mended) on the next append
  }
  return ok;
}

void EventFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
}

EventFileContents ReadEventFiles(const std::string& dir) {
  EventFileContents out;
  ReadInto(PathIn(dir, EventFile::kOlderName), out);
  ReadInto(PathIn(dir, EventFile::kName), out);
  return out;
}

}  // namespace tp::services
