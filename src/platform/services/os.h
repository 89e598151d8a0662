// The operating system as the game sees it: links, network reachability, app identity and app-level switches.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tp::services {

// What the app does for the four app-level calls (the window and the activity belong to the app).
struct OsHandlers {
  std::function<void()> quit{};
  std::function<void()> sendToBackground{};  // Android: moveTaskToBack
  std::function<void(bool)> setFullScreen{};
  std::function<void(bool)> keepScreenAwake{};
};

class Os {
 public:
  // Opens an http, https or market link in the browser or the store (never through a shell). Any other link
  // is refused with a warning and false. In headless runs an accepted link is only recorded.
  static bool OpenURL(const std::string& url);
  static void SetHeadless(bool headless);
  static bool Headless();
  // Every link opened, or recorded in headless runs, in order.
  static std::vector<std::string> OpenedUrls();

  // True when some network interface other than loopback is up with an address; no traffic is sent.
  static bool IsNetworkReachable();
  // Tests pin the answer; nullopt goes back to the real check.
  static void SetNetworkOverride(std::optional<bool> reachable);

  // The platform's folder for this user's settings of the game (created); "" when there is none.
  static std::string PreferenceFolder();

  static std::string ApplicationId() { return "org.tilepath.game"; }
  static std::string ProductName() { return "Tilepath"; }
  static std::string Version();

  // The system clipboard's text ("" when it holds none). Headless runs keep a clipboard of their own, so a
  // script's copy and paste stay in the run.
  static std::string ClipboardText();
  static void SetClipboardText(const std::string& text);

  // Each calls the app's handler; without one the call is recorded (see RecordedCalls).
  static void Quit();
  static void SendToBackground();
  static void SetFullScreen(bool fullScreen);
  static void KeepScreenAwake(bool awake);
  static void SetHandlers(OsHandlers handlers);
  // Calls that found no handler, as "Quit", "SendToBackground", "SetFullScreen(true)", "KeepScreenAwake(false)".
  static std::vector<std::string> RecordedCalls();

  // Back to the start: not headless, no override, no handlers, nothing recorded, an empty headless clipboard.
  static void Reset();
};

}  // namespace tp::services
