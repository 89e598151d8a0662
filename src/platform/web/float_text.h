// Shortest round-trip text for a float or double, and its reading back, where the library lacks the
// floating-point forms of to_chars and from_chars (libc++ 13, the web toolchain).
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#define TP_FLOAT_CHARCONV 0
#else
#define TP_FLOAT_CHARCONV 1
#endif

namespace tp {

// The shortest text that reads back to exactly `value`.
template <class T>
std::string ShortestFloatText(T value) {
#if TP_FLOAT_CHARCONV
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return {};
  return std::string(buffer, end);
#else
  // Fewest digits first; the "C" locale's point, as to_chars writes it.
  char buffer[64];
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    char* end = nullptr;
    if (static_cast<T>(std::strtod(buffer, &end)) == value) break;
  }
  return buffer;
#endif
}

// The whole of `text` read as a number, or nothing when any of it is not part of one.
template <class T>
std::optional<T> ReadFloatText(const std::string& text) {
  T value{};
#if TP_FLOAT_CHARCONV
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
#else
  // from_chars takes no sign '+', no leading space and no hex prefix: refuse them as it does.
  if (text.empty() || text[0] == '+' || text[0] == ' ' || text.find_first_of("xX") != std::string::npos)
    return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double read = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
  value = static_cast<T>(read);
#endif
  return value;
}

}  // namespace tp
