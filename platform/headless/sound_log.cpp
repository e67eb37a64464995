/*
 * Formats tones in the order given, with times to six decimals and frequencies to six significant
 * digits.
 */
#include "platform/headless/sound_log.h"

#include <cstdio>

namespace kv {

std::string sound_log_text(const std::vector<ToneEvent>& tones) {
  std::string out;
  char line[96];
  for (const ToneEvent& t : tones) {
    std::snprintf(line, sizeof line, "%.6f %g %.6f\n", t.start_s, t.frequency_hz, t.length_s);
    out += line;
  }
  return out;
}

}  // namespace kv
