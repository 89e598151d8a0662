// Entry point: reads the command line and runs the game in a window, headless, or through a harness script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/analytics_summary.h"
#include "app/application.h"
#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/harness.h"
#include "platform/engine/log.h"
#include "platform/engine/stop_signals.h"
#include "platform/services/notifications.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/message_box.h"

namespace {

// The notifications the last run left scheduled, read straight from the settings file: a listing opens no window
// and no audio device, and runs no screen that could schedule or cancel one.
int ListNotifications(const app::Options& options) {
  const std::string dir = options.dataDir.empty() ? tp::services::Os::PreferenceFolder() : options.dataDir;
  if (dir.empty()) {
    std::cerr << "tilepath: cannot find the settings folder (pass --data-dir DIR)\n";
    return 1;
  }
  const std::filesystem::path settings = std::filesystem::path(dir) / "settings.db";
  std::error_code ec;
  if (!std::filesystem::exists(settings, ec)) return 0;  // nothing was ever scheduled here
  tp::Log::SetEcho(options.verbose ? tp::Log::Echo::All : tp::Log::Echo::Warnings);
  tp::PlayerPrefs::Install(tp::SqliteStore::Open(settings.string()));
  std::cout << tp::services::Notifications::ListText();
  return 0;
}

// After a stop signal the run ends as a quit does (everything written), with the shell's code for the signal.
int ExitCode(const app::App& game, int code) { return game.stopSignal() ? 128 + game.stopSignal() : code; }

}  // namespace

int main(int argc, char** argv) {
  tp::StopSignals::Install();
  std::vector<std::string> args(argv + 1, argv + argc);
  const tp::Result<app::Options> parsed = app::ParseCommandLine(args);
  if (!parsed.ok()) {
    std::cerr << "tilepath: " << parsed.error() << "\n\n" << app::UsageText();
    return 2;
  }
  const app::Options& options = *parsed;
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << tp::services::Os::ProductName() << " " << tp::services::Os::Version() << "\n";
    return 0;
  }

  if (options.analyticsSummary) {
    std::string dir = options.dataDir.empty() ? tp::services::Os::PreferenceFolder() : options.dataDir;
    if (dir.empty()) {
      std::cerr << "tilepath: cannot find the data folder (pass --data-dir DIR)\n";
      return 1;
    }
    std::cout << app::AnalyticsSummary(dir);
    return 0;
  }

  if (options.listNotifications) return ListNotifications(options);

  std::string script;
  if (!options.script.empty()) {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
      std::cerr << "tilepath: cannot read the script \"" << options.script << "\"\n";
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script = text.str();
  }

  std::string error;
  std::unique_ptr<app::App> game = app::App::Create(options, error);
  if (!game) {
    std::cerr << "tilepath: " << error << "\n";
    // A player who started the game from a desktop sees no terminal.
    if (!options.headless && options.script.empty() && options.autoplay == 0) {
      tp::ShowErrorBox(tp::services::Os::ProductName(), "The game cannot start: " + error + ".");
    }
    return 1;
  }
  if (!options.script.empty()) {
    app::Harness harness(*game);
    std::string failure = harness.RunScript(script);
    if (game->stopSignal()) return ExitCode(*game, 1);  // the lines after the signal did not run
    if (!failure.empty()) {
      std::cerr << "tilepath: " << options.script << ": " << failure << "\n";
      return 1;
    }
    return ExitCode(*game, 0);
  }
  if (options.autoplay > 0) {
    app::Harness harness(*game);
    app::Autoplay autoplay(harness, *game);
    std::string failure = autoplay.Run(options.autoplay, [](const app::AutoplayLevel& level) {
      std::cout << app::Autoplay::Describe(level) << std::endl;
    });
    if (!failure.empty()) {
      std::cerr << "tilepath: autoplay: " << failure << "\n";
      return ExitCode(*game, 1);
    }
    return ExitCode(*game, 0);
  }
  if (options.headless) return game->RunHeadless();
  return game->RunWindowed();
}
