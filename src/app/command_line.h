// The command line of the tilepath program: parsed into options, or refused with a message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/result.h"

namespace app {

struct Options {
  bool headless = false;
  std::string dataDir;  // empty: the platform's preference folder
  std::string assetsDir;  // empty: next to the executable
  std::optional<unsigned long long> seed;
  std::string script;
  int autoplay = 0;
  bool editor = false;
  std::string levelCode;  // a shared level's code, opened from the first home screen (--level, ?level= on the web)
  bool listNotifications = false;
  bool analyticsSummary = false;
  bool version = false;
  bool help = false;
  bool verbose = false;     // the debug log on the terminal too
  bool fullScreen = false;  // start in full screen (F11 switches)
  int windowWidth = 540, windowHeight = 960;
  // Pixels per canvas unit of the art the pictures come from: 1, or 2 and 3 where the assets hold art made for
  // screens with that many more pixels (the page picks it for its screen).
  int artDensity = 1;
  int exitOnScene = -1;  // quit right after the first presented frame of this scene (benchmarks)
  // Start past the start-up's offers, as though the first launch's gift had been offered and this session's menu
  // ad shown (scripted runs).
  bool skipWelcomeGift = false;
  // Headless only: steps draw nothing, and a frame is drawn when a screenshot or a pixel read needs it. Scripted
  // checks and tests look at objects, not pixels, and drawing every frame in software was most of their time.
  bool drawOnDemand = false;
};

// The options, or why the line was not understood.
tp::Result<Options> ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
