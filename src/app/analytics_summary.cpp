// `tilepath --analytics-summary`: counts per event name from the analytics event file.
#include "app/analytics_summary.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/services/event_file.h"

namespace app {

std::string AnalyticsSummary(const std::string& dataDir) {
  tp::services::EventFileContents read = tp::services::ReadEventFiles(dataDir);
  std::map<std::string, int> counts;
  int events = 0, exceptions = 0;
  for (const auto& line : read.lines) {
    auto type = line.find("type");
    auto name = line.find("name");
    // An exception record is counted apart, even when it has a name. A line with neither that type
    // nor a string name adds to no count.
    if (type != line.end() && *type == "exception") {
      ++exceptions;
    } else if (name != line.end() && name->is_string()) {
      ++counts[name->get<std::string>()];
      ++events;
    }
  }
  std::ostringstream out;
  if (events == 0 && exceptions == 0) {
    out << "no analytics events in " << dataDir << "\n";
  } else {
    // Pads names to the longest plus two spaces: if the longest has 10 letters, one of 4 gets 10 -
    // 4 + 2 = 8. The width is the maximum over the same map, so the unsigned subtraction cannot
    // wrap.
    size_t width = 0;
    for (const auto& [name, count] : counts) width = std::max(width, name.size());
    out << events << " analytics events in " << dataDir << "\n";
    for (const auto& [name, count] : counts)
      out << "  " << name << std::string(width - name.size() + 2, ' ') << count << "\n";
    if (exceptions > 0) out << exceptions << " exception reports\n";
  }
  if (read.skipped > 0) out << read.skipped << " torn lines skipped\n";
  return out.str();
}

}  // namespace app
