/*
 * Turns the argument words into an Options value, or into a failure with a message for the player.
 * The words are read once from left to right, and the first one that cannot be accepted ends the
 * parse. Rules about combinations are checked only after the loop, so options may come in any
 * order. Nothing here acts on an option.
 */
#include "app/command_line.h"

#include <charconv>

namespace app {
namespace {

// The whole text must be the number: "12" passes, while "12a", " 12", "+12" and an empty text
// fail, as does a number too large for T. A minus sign is taken only when T is signed, so callers
// check the range themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Kept by hand: a new option needs a line here as well as a branch in ParseCommandLine.
std::string UsageText() {
  return "usage: tilepath [options]\n"
         "  --headless             render off screen (no window, dummy audio)\n"
         "  --data-dir DIR         keep settings in DIR instead of the preference folder\n"
         "  --assets DIR           load assets from DIR\n"
         "  --seed N               seed the random source (repeatable runs)\n"
         "  --script FILE          run a harness script (see docs/harness.md)\n"
         "  --autoplay N           play the first N levels of the continue mode\n"
         "  --editor               open the level editor\n"
         "  --level CODE           open a shared level from its code (as a link's ?level=CODE does)\n"
         "  --window WxH           window size (default 540x960)\n"
         "  --fullscreen           start in full screen (F11 switches while playing)\n"
         "  --verbose              print the debug log on the terminal (it is always in debug.log in the\n"
         "                         settings folder)\n"
         "  --exit-on-scene N      quit after the first frame of scene N is shown (benchmarks)\n"
         "  --skip-welcome-gift    start past the start-up's offers: as though the first launch's welcome gift\n"
         "                         had been offered and this session's menu ad shown (scripts, tests and\n"
         "                         benchmarks that start on a plain home screen)\n"
         "  --draw-on-demand       with --headless: draw a frame only for a screenshot (faster scripted checks)\n"
         "  --list-notifications   print the scheduled notifications and exit\n"
         "  --analytics-summary    print how often each analytics event was logged and exit\n"
         "  --version              print the version and exit\n"
         "  --help                 print this text and exit\n";
}

// An option given twice keeps its last value: "--seed 1 --seed 2" seeds with 2.
tp::Result<Options> ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  std::string missing;  // the refusal of an option that has no value after it
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it as an option next. The following word
    // is taken whatever it looks like: in "--script --verbose" the script's name is "--verbose".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        missing = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--editor") o.editor = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--fullscreen") o.fullScreen = true;
    else if (a == "--list-notifications") o.listNotifications = true;
    else if (a == "--analytics-summary") o.analyticsSummary = true;
    else if (a == "--skip-welcome-gift") o.skipWelcomeGift = true;
    else if (a == "--draw-on-demand") o.drawOnDemand = true;
    else if (a == "--version") o.version = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--data-dir") { if (!value(o.dataDir)) return tp::Fail(missing); }
    else if (a == "--assets") { if (!value(o.assetsDir)) return tp::Fail(missing); }
    else if (a == "--script") { if (!value(o.script)) return tp::Fail(missing); }
    else if (a == "--level") { if (!value(o.levelCode)) return tp::Fail(missing); }
    else if (a == "--seed") {
      if (!value(v)) return tp::Fail(missing);
      // Parsed into a local first, since o.seed is set only when the option was given; that keeps
      // a seed of 0 apart from no seed.
      unsigned long long n = 0;
      if (!ParseNumber(v, n)) return tp::Fail("--seed wants a whole number, not \"" + v + "\"");
      o.seed = n;
    } else if (a == "--autoplay") {
      if (!value(v)) return tp::Fail(missing);
      // Writes straight into the options, even a number then refused; that has no effect, because
      // a failure returns without them. Zero is refused, as the check after the loop takes only a
      // count above 0 for an autoplay run.
      if (!ParseNumber(v, o.autoplay) || o.autoplay < 1) {
        return tp::Fail("--autoplay wants a positive number of levels, not \"" + v + "\"");
      }
    } else if (a == "--exit-on-scene") {
      if (!value(v)) return tp::Fail(missing);
      // Zero is allowed here, unlike for --autoplay, because build indexes start at 0.
      if (!ParseNumber(v, o.exitOnScene) || o.exitOnScene < 0) {
        return tp::Fail("--exit-on-scene wants a scene build index, not \"" + v + "\"");
      }
    } else if (a == "--window") {
      if (!value(v)) return tp::Fail(missing);
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
      // "960x2" is not a number.
      size_t x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
          !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth < 90 || o.windowHeight < 160) {
        return tp::Fail("--window wants WIDTHxHEIGHT (at least 90x160), not \"" + v + "\"");
      }
    } else {
      // Bare words end up here too, since no option takes its value without a name before it.
      return tp::Fail("unknown option \"" + a + "\"");
    }
  }
  if (!o.script.empty() && o.autoplay > 0) return tp::Fail("--script and --autoplay cannot be combined");
  // A window shows every frame; the first-frame wait of --exit-on-scene needs one drawn.
  if (o.drawOnDemand && !o.headless) return tp::Fail("--draw-on-demand needs --headless");
  // An index of 0 or more means --exit-on-scene was given.
  if (o.drawOnDemand && o.exitOnScene >= 0) return tp::Fail("--draw-on-demand and --exit-on-scene cannot be combined");
  return o;
}

}  // namespace app
