// GL questions put to the window system (X11 and Wayland); other systems answer "may have a GPU".
#include "platform/ui/gl_window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace tp {

namespace {

// Judges from the window system whether a GPU can stand behind GL, and wraps the GLX call that
// copies part of the back buffer. The GPU question looks at the environment first, then at the X
// server's extensions or, on Wayland, at the device nodes; an unknown window system counts as a
// possible GPU. The presenter leans the other way: its factory gives nullptr as soon as one step
// fails.
bool SoftwareForcedByEnvironment() {
  const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // Unset, empty, "0" and "false" mean off; any other value, "no" included, means on.
  return v && *v && std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0;
}

bool AnyRenderNode() {
  std::error_code ec;
  // With `ec` passed, a directory that cannot be opened yields an end iterator instead of
  // throwing, so the loop is skipped and the answer is false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// libX11 is loaded already (SDL's X11 driver uses it); its functions are looked up, not linked.
void* X11Function(const char* name) {
  static void* lib = SDL_LoadObject("libX11.so.6");
  return lib ? SDL_LoadFunction(lib, name) : nullptr;
}

bool X11MayHaveGpu(Display* display) {
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(X11Function("XQueryExtension"));
  if (!query) return true;
  int opcode = 0, event = 0, error = 0;
  for (const char* direct : {"DRI3", "DRI2", "NV-GLX"})
    if (query(display, direct, &opcode, &event, &error)) return true;
  return false;
}

class GlxSubBuffer : public GlSubBufferPresenter {
 public:
  using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
  GlxSubBuffer(Display* display, ::Window window, CopySubBuffer copy) : display_(display), window_(window), copy_(copy) {}
  // GLX counts y from the bottom: in a drawable 600 high, y 100 and h 50 become 600 - 100 - 50 =
  // 450.
  void Present(int x, int y, int w, int h, int height) override { copy_(display_, window_, x, height - y - h, w, h); }

 private:
  Display* display_;
  ::Window window_;
  CopySubBuffer copy_;
};
#endif

}  // namespace

bool WindowSystemMayHaveGpu(SDL_Window* window) {
  if (SoftwareForcedByEnvironment()) return false;
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return true;
  switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11: return X11MayHaveGpu(info.info.x11.display);
#endif
    case SDL_SYSWM_WAYLAND: return AnyRenderNode();
    default: return true;
  }
}

std::unique_ptr<GlSubBufferPresenter> GlSubBufferPresenter::Create(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  using QueryExtensions = const char* (*)(Display*, int);
  using DefaultScreen = int (*)(Display*);
  auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto screen = reinterpret_cast<DefaultScreen>(X11Function("XDefaultScreen"));
  if (!extensions || !screen) return nullptr;
  const char* list = extensions(display, screen(display));
  // A non-null address does not prove support, so the extension list is checked before the
  // function is looked up.
  if (!list || !std::strstr(list, "GLX_MESA_copy_sub_buffer")) return nullptr;
  auto copy = reinterpret_cast<GlxSubBuffer::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  return std::make_unique<GlxSubBuffer>(display, info.info.x11.window, copy);
#else
  (void)window;
  return nullptr;
#endif
}

}  // namespace tp
