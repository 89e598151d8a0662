// Saves sprite lists into the output folder tree.
#include "sprite_writer.h"

#include <fstream>
#include <system_error>

#include "qoi_writer.h"

namespace artgen {

std::optional<std::string> WriteSprites(const std::filesystem::path& dir, const SpriteList& sprites) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot create " + dir.string() + ": " + ec.message();
  for (const Sprite& s : sprites) {
    if (auto err = WritePng(s.image, dir / s.name)) return err;
    // Large pictures also go out as QOI, which the game decodes several times faster than PNG at start-up.
    if (s.image.width() * s.image.height() >= kQoiMinPixels) {
      std::filesystem::path qoi = dir / s.name;
      qoi.replace_extension(".qoi");
      if (auto err = WriteQoi(s.image, qoi)) return err;
    }
  }
  return std::nullopt;
}

std::optional<std::string> WriteText(const std::filesystem::path& path, const std::string& text) {
  // Write beside the target and rename, so a failed run never leaves half a file behind.
  const std::filesystem::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + tmp.string();
    out << text;
    out.close();
    if (!out) return "cannot write " + tmp.string();
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) return "cannot write " + path.string() + ": " + ec.message();
  return std::nullopt;
}

}  // namespace artgen
