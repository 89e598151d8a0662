// The harness's ad and network lines: "ads fill|fail KIND", "ads latency KIND SECONDS",
// "ads order earned-first|closed-first", "ads close", "ads earn", "network on|off". They script the ad SDK
// stand-in (per kind: interstitial, rewarded, banner) so that a script can reach every ad branch.
#pragma once

#include <string>
#include <vector>

#include "app/script.h"

namespace app {

// Fills `step` (verb Ads or Network) from the words of the line; "" or what is wrong with it.
std::string ParseAdCommand(const std::vector<std::string>& words, ScriptStep& step);

// Runs a parsed ad or network line; "" or why it could not run (no ad on screen to close, ...).
std::string RunAdCommand(const ScriptStep& step);

}  // namespace app
