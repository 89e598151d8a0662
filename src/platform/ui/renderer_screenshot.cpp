// Renderer: screenshots (the frame drawn now, written as a PNG).
#include "platform/ui/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tp {

std::optional<std::string> Renderer::SaveScreenshot(const std::string& path) {
  Draw();
  SDL_Surface* frame = backend_ == Backend::Software ? windowSurface_ : surface_;
  SDL_Surface* read = nullptr;
  if (!frame) {
    read = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
      std::string err = std::string("cannot read the frame: ") + SDL_GetError();
      if (read) SDL_FreeSurface(read);
      Present(nullptr);
      return err;
    }
    frame = read;
  }
  // A frame has no transparency, but blending leaves the target's alpha a few steps short of opaque here and
  // there: the picture is written without it, so it shows the same on any background and a redraw of the same
  // screen writes the same file.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB888, 0);
  if (read) SDL_FreeSurface(read);
  if (!opaque) {
    Present(nullptr);
    return std::string("cannot convert the frame: ") + SDL_GetError();
  }
  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a failed write never leaves half a picture.
  std::string temp = path + ".tmp";
  std::optional<std::string> error;
  if (IMG_SavePNG(opaque, temp.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    std::filesystem::remove(temp, ec);
  } else {
    std::filesystem::rename(temp, target, ec);
    if (ec) error = "cannot write " + path + ": " + ec.message();
  }
  SDL_FreeSurface(opaque);
  Present(nullptr);
  return error;
}

}  // namespace tp
