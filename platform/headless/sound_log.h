#pragma once

#include <string>
#include <vector>

#include "platform/tone.h"

namespace kv {

// The sound log as text: one line per tone or note, "start_s frequency_hz length_s",
// e.g. "1.234567 2840 0.016479". A frequency of 0 is a rest.
std::string sound_log_text(const std::vector<ToneEvent>& tones);

}  // namespace kv
