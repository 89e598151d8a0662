// Which links the game may hand to the browser or the store: http, https and market, written cleanly.
#include "platform/services/link_check.h"

#include <cctype>

namespace tp::services {
namespace {

constexpr std::size_t kMaxLength = 2048;

Status Refuse(std::string reason) { return Fail(std::move(reason)); }

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool SchemeChar(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

Status CheckLink(std::string_view url) {
  if (url.empty()) return Refuse("empty link");
  if (url.size() > kMaxLength) return Refuse("link longer than " + std::to_string(kMaxLength) + " characters");
  // The unsigned type matters: as a signed char, a byte from 0x80 up would be negative and be
  // reported as a control character.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) return Refuse("control character in link");
    if (c == ' ') return Refuse("space in link");
    if (c >= 0x80) return Refuse("non-ASCII character in link (percent-encode it)");
  }

  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return Refuse("link has no scheme");
  std::string_view scheme = url.substr(0, colon);
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return Refuse("malformed scheme");
  for (unsigned char c : scheme)
    if (!SchemeChar(c)) return Refuse("malformed scheme");
  std::string name = Lower(scheme);
  if (name != "http" && name != "https" && name != "market") return Refuse("scheme \"" + name + "\" not allowed");

  std::string_view rest = url.substr(colon + 1);
  // For "http:" the rest is empty; substr then returns an empty view instead of throwing, and the
  // link is refused here.
  if (rest.substr(0, 2) != "//") return Refuse("no \"//\" after the scheme");
  rest.remove_prefix(2);
  if (name == "market") {
    if (rest.empty()) return Refuse("market link names no target");
    return Status::Ok();
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  std::size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (host.empty() || host[0] == ':') return Refuse("link names no host");
  return Status::Ok();
}

}  // namespace tp::services
