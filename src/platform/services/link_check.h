// Which links the game may hand to the browser or the store: http, https and market, written cleanly.
#pragma once

#include <string>
#include <string_view>

namespace tp::services {

struct LinkCheck {
  bool ok = false;
  std::string reason;  // why a link was refused; empty when ok
};

// Strict: the scheme is read up to the first ':' and compared without case; the link must be plain ASCII with
// no spaces or control characters, have "//" after the scheme, and name a host (http, https) or a target
// (market).
LinkCheck CheckLink(std::string_view url);

}  // namespace tp::services
