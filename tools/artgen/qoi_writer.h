// Writes an ARGB32 image as QOI ("Quite OK Image"), which decodes several times faster than PNG: the game
// loads its large full-screen pictures from these.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "surface.h"

namespace artgen {

// The encoded bytes of straight-alpha RGBA pixels (width*height*4 bytes, row by row).
std::vector<unsigned char> EncodeQoi(const std::vector<unsigned char>& rgba, int width, int height);

// Un-premultiplies the image and writes it (through a temporary file and a rename). An error message on failure.
std::optional<std::string> WriteQoi(const Image& image, const std::filesystem::path& path);

}  // namespace artgen
