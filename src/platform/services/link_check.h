// Which links the game may hand to the browser or the store: http, https and market, written cleanly.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/result.h"

namespace tp::services {

// Strict: the scheme is read up to the first ':' and compared without case; the link must be plain ASCII with
// no spaces or control characters, have "//" after the scheme, and name a host (http, https) or a target
// (market). The failure says why a link is refused ("space in link").
Status CheckLink(std::string_view url);

}  // namespace tp::services
