#include "platform/sound.h"

#include "platform/timing.h"
#include "platform/tone.h"

namespace kv {

void Sound::play_tone(float frequency, float duration_ticks) {
  sink_.play({timing_.now(), frequency, duration_ticks * kTickSeconds});
}
void Sound::play_music(std::string_view) {}
void Sound::bell() { play_tone(800, 2); }

}  // namespace kv
