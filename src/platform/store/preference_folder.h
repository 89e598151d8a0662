// The platform's own folder for this app's settings and data (on Android the app's internal storage).
#pragma once

#include <string>

namespace tp {

// The folder, with a trailing separator, created if need be; empty when the platform has none to give.
std::string PreferenceFolder();

}  // namespace tp
