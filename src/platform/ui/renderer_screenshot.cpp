// Renderer: reading the frame: screenshots (the frame drawn now, written as a PNG) and pixel reads (drawn first when
// anything changed).
#include "platform/ui/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace tp {

Status Renderer::SaveScreenshot(const std::string& path) {
  Draw();
  SDL_Surface* frame = backend_ == Backend::Software ? windowSurface_ : surface_;
  SDL_Surface* read = nullptr;
  if (!frame) {
    read = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
      std::string err = std::string("cannot read the frame: ") + SDL_GetError();
      if (read) SDL_FreeSurface(read);
      Present(nullptr);
      return Fail(err);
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
    return Fail(std::string("cannot convert the frame: ") + SDL_GetError());
  }
  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a failed write never leaves half a picture.
  std::string temp = path + ".tmp";
  Status written;
  if (IMG_SavePNG(opaque, temp.c_str()) != 0) {
    written = Fail("cannot write " + path + ": " + IMG_GetError());
    std::filesystem::remove(temp, ec);
  } else {
    std::filesystem::rename(temp, target, ec);
    if (ec) written = Fail("cannot write " + path + ": " + ec.message());
  }
  SDL_FreeSurface(opaque);
  Present(nullptr);
  return written;
}

Result<std::vector<std::uint32_t>> Renderer::ReadPixels(PixelArea area) {
  // Whole, since steps that drew nothing leave no record of what they changed.
  const bool whole = Engine::TakeDirty();
  const bool areas = Engine::TakeAreaDirty();
  if (whole || areas || !pendingAreas_.empty()) Render();
  if (area.x < 0 || area.y < 0 || area.w <= 0 || area.h <= 0 || area.x + area.w > width_ || area.y + area.h > height_)
    return Fail("the area " + std::to_string(area.w) + "x" + std::to_string(area.h) + " at " + std::to_string(area.x) +
                ", " + std::to_string(area.y) + " is not inside the " + std::to_string(width_) + "x" +
                std::to_string(height_) + " frame");
  std::vector<std::uint32_t> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
  SDL_Rect box{area.x, area.y, area.w, area.h};
  if (SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0)
    return Fail(std::string("cannot read the frame: ") + SDL_GetError());
  return pixels;
}

}  // namespace tp
