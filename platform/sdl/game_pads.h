#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "platform/sdl/sdl_keys.h"

namespace kv {

// Game controllers, through SDL's game controller API: their buttons become the
// game's ordinary keys, so the game never knows where a key came from. The D-pad and
// the left stick are the arrow keys and A is space, repeated while held as a held
// key is; the shoulder buttons step the weapon as the digit keys 1 to 7 would; Start
// pauses. Controllers plugged in or pulled out while playing are taken or let go.
class GamePads {
 public:
  GamePads();
  ~GamePads();
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // What a controller's event means (nothing for other events), at `now` seconds.
  KeyTranslation translate(const SDL_Event& event, double now);
  // The repeats of held buttons that are due by `now`.
  std::vector<std::string> repeats(double now);
  // A key from the keyboard: a digit 1 to 7 is the weapon the shoulders step from.
  void saw_key(const std::string& key);

 private:
  // The keys a controller can hold: the four arrows and space.
  enum Held { up, down, left, right, fire, kHeldKinds };
  struct HeldKey {
    bool by_pad = false, by_stick = false;
    double next_repeat = 0.0;
  };
  void set(Held which, bool pad, bool on, double now, KeyTranslation& out);
  void stick(Held negative, Held positive, Sint16 value, double now, KeyTranslation& out);

  bool up_ = false;  // SDL's game controller subsystem started
  std::vector<SDL_GameController*> open_;
  std::array<HeldKey, kHeldKinds> held_{};
  int weapon_ = 6;  // the weapon type play begins with
};

}  // namespace kv
