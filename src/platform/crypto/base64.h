// Standard base64 (RFC 4648, with padding): the printable form of the encrypted settings values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tp {

std::string Base64Encode(std::string_view bytes);
// Strict: only the standard alphabet, a length that is a multiple of 4 and padding only at the end; no spaces.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace tp
