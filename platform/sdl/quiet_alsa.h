#pragma once

namespace kv {

// Keeps alsa-lib's own messages (a missing card, an unknown PCM) off the terminal:
// the game says in one line of its own when it plays without sound. Does nothing
// where alsa-lib is not installed. Call before SDL opens its audio.
void quiet_alsa_messages();

}  // namespace kv
