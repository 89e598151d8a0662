// The operating system as the game sees it: links, network reachability, app identity and app-level switches.
#include "platform/services/os.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/services/link_check.h"

#ifndef TILEPATH_VERSION
// Used only when the build does not define the version itself.
#define TILEPATH_VERSION "0.0.0"
#endif

namespace tp::services {
namespace {

// Process-wide state behind the static Os methods. The mutex guards every other field and is not
// recursive, so code holding it must not call Headless() or another method that locks.
struct OsState {
  std::mutex mutex;
  bool headless = false;
  std::vector<std::string> opened;
  std::optional<bool> networkOverride;
  OsHandlers handlers;
  std::vector<std::string> recorded;
  std::string headlessClipboard;
};

OsState& State() {
  // Built on first use; the language makes that initialisation thread-safe.
  static OsState state;
  return state;
}

const char* Bool(bool b) { return b ? "true" : "false"; }

// Runs the handler outside the lock (it may call back into Os), or records the call.
template <class Fn, class... Args>
void Dispatch(Fn OsHandlers::*member, const std::string& record, Args... args) {
  OsState& s = State();
  Fn handler;
  {
    std::lock_guard lock(s.mutex);
    // Copying the handler under the lock keeps the running one alive even if SetHandlers or Reset
    // replaces it during the call.
    handler = s.handlers.*member;
    if (!handler) {
      s.recorded.push_back(record);
      return;
    }
  }
  handler(args...);
}

// True once one non-loopback interface is up, running and has an IPv4 or IPv6 address. This shows
// a local connection, not that a remote host answers.
bool InterfaceUp() {
#ifdef __EMSCRIPTEN__
  // A page sees no network interfaces; the browser knows whether it is online.
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is tested before its
    // family is read.
    if (!i->ifa_addr) continue;
    int family = i->ifa_addr->sa_family;
    bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    up = running && (family == AF_INET || family == AF_INET6);
  }
  // The loop stops through its `!up` condition rather than a return, so the list is freed whether
  // or not a match was found.
  freeifaddrs(list);
  return up;
#endif
}

}  // namespace

// Passes the link through CheckLink first, then records it in headless mode or hands it to SDL.
// Refused and failed links return false and never reach OpenedUrls().
bool Os::OpenURL(const std::string& url) {
  const Status check = CheckLink(url);
  if (!check.ok()) {
    // Quoted with escapes: the refused text may hold control characters.
    std::string shown = nlohmann::json(url).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Warning("link refused (" + check.error() + "): " + shown);
    return false;
  }
  if (Headless()) {
    Log::Info("link recorded (headless): " + url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open link " + url + ": " + SDL_GetError());
    return false;
  }
  // Taken only now because Headless() locks the same mutex, and so that SDL_OpenURL runs without
  // holding it.
  std::lock_guard lock(State().mutex);
  State().opened.push_back(url);
  return true;
}

void Os::SetHeadless(bool headless) {
  std::lock_guard lock(State().mutex);
  State().headless = headless;
}

bool Os::Headless() {
  std::lock_guard lock(State().mutex);
  return State().headless;
}

std::vector<std::string> Os::OpenedUrls() {
  std::lock_guard lock(State().mutex);
  return State().opened;
}

bool Os::IsNetworkReachable() {
  {
    std::lock_guard lock(State().mutex);
    // Tests whether an override is set, not its value: an override of false returns false here,
    // while no override falls through to the interface scan.
    if (State().networkOverride) return *State().networkOverride;
  }
  return InterfaceUp();
}

void Os::SetNetworkOverride(std::optional<bool> reachable) {
  std::lock_guard lock(State().mutex);
  State().networkOverride = reachable;
}

std::string Os::PreferenceFolder() {
  char* path = SDL_GetPrefPath("tilepath", "Tilepath");
  // An empty string tells the caller that SDL could not provide the folder. Otherwise the path is
  // copied before SDL's buffer is released.
  if (!path) return "";
  std::string folder(path);
  SDL_free(path);
  return folder;
}

std::string Os::Version() { return TILEPATH_VERSION; }

void Os::Quit() { Dispatch(&OsHandlers::quit, "Quit"); }

void Os::SendToBackground() { Dispatch(&OsHandlers::sendToBackground, "SendToBackground"); }

void Os::SetFullScreen(bool fullScreen) {
  // Without a handler, SetFullScreen(true) is recorded as the text "SetFullScreen(true)", which
  // RecordedCalls() returns.
  Dispatch(&OsHandlers::setFullScreen, std::string("SetFullScreen(") + Bool(fullScreen) + ")", fullScreen);
}

void Os::KeepScreenAwake(bool awake) {
  Dispatch(&OsHandlers::keepScreenAwake, std::string("KeepScreenAwake(") + Bool(awake) + ")", awake);
}

void Os::SetHandlers(OsHandlers handlers) {
  std::lock_guard lock(State().mutex);
  State().handlers = std::move(handlers);
}

std::vector<std::string> Os::RecordedCalls() {
  std::lock_guard lock(State().mutex);
  return State().recorded;
}

void Os::Reset() {
  OsState& s = State();
  std::lock_guard lock(s.mutex);
  s.headless = false;
  s.opened.clear();
  s.networkOverride.reset();
  // With the handlers emptied, later calls such as Quit() are recorded again instead of run.
  s.handlers = {};
  s.recorded.clear();
  s.headlessClipboard.clear();
}

std::string Os::ClipboardText() {
  // Headless mode reads back what SetClipboardText stored in this process. Headless() releases the
  // mutex before it is locked again below.
  if (Headless()) {
    std::lock_guard lock(State().mutex);
    return State().headlessClipboard;
  }
  // SDL's clipboard belongs to its video subsystem, so without it the text reads as empty.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return "";
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

void Os::SetClipboardText(const std::string& text) {
  if (Headless()) {
    std::lock_guard lock(State().mutex);
    State().headlessClipboard = text;
    return;
  }
  // The order matters: when video is not initialised, the short circuit skips the SDL clipboard
  // call and only the warning is logged.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
  }
}

}  // namespace tp::services
