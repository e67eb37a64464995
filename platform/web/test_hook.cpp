/*
 * Reads the hook's fields in the order clock, keys, until and stops at the first bad one, so
 * `setup` may be partly filled when false comes back. An absent field leaves its member as it was.
 */
#include "platform/web/test_hook.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/clock/time_of_day.h"
#include "platform/replay/key_script.h"
#include "platform/web/page.h"

namespace kv {

namespace {

std::optional<std::string> text_field(const char* name) {
  // The string is the caller's to free(), here on every way out.
  const std::unique_ptr<char, decltype(&std::free)> text(kv_test_text(name), &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

}  // namespace

bool read_test_setup(WebTestSetup& setup, std::string& error) {
  if (const auto clock = text_field("clock")) {
    setup.start_time_of_day = parse_time_of_day(*clock);
    if (!setup.start_time_of_day) {
      error = "clock: expected HH:MM:SS.hh, got \"" + *clock + "\"";
      return false;
    }
  }
  if (const auto script = text_field("keys")) {
    try {
      setup.keys = one_key_each(parse_key_script(*script).keys);
    } catch (const KeyScriptError& e) {
      error = std::string("keys: ") + e.what();
      return false;
    }
  }
  const double until = kv_test_number("until");
  // NaN means no such field; the range check below would report it as an error.
  if (!std::isnan(until)) {
    if (!(until >= 0.0) || !std::isfinite(until)) {
      error = "until: expected seconds of 0 or more";
      return false;
    }
    setup.until_s = until;
  }
  return true;
}

}  // namespace kv
