// `tilepath --analytics-summary`: how often each analytics event was logged, from the event file of a data folder.
#pragma once

#include <string>

namespace app {

// The report for the event files in `dataDir`: one line per event name with its count, sorted by name, and a
// note of torn lines skipped.
std::string AnalyticsSummary(const std::string& dataDir);

}  // namespace app
