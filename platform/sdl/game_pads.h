#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/sdl/sdl_keys.h"

namespace kv {

// Game controllers, through SDL's game controller API: their buttons become the
// game's ordinary keys, so the game never knows where a key came from. The D-pad and
// the left stick are the arrow keys and A is space, repeated while held as a held
// key is; the shoulder buttons step from the game's own weapon as the digit keys 1 to
// 7 would; Start pauses; Back held for a second quits. At a question A and B are its
// first and second answers ("y" and "n"); at a screen waiting for any key A, B, X and
// Y each give one. Controllers plugged in or pulled out while playing are taken or let
// go. Typing a name still needs the keyboard: there the face buttons give nothing.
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
  // What the game's key reads wait for from now on.
  void ask(KeyWait wait);
  // The digit key (1 to 7) of the weapon the game has: the shoulders step from it.
  void watch_weapon(std::function<int()> digit) { weapon_ = std::move(digit); }
  // True once Back has been held long enough, at `now`, to quit.
  bool quit_held(double now) const;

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
  KeyWait wait_ = KeyWait::play;
  std::function<int()> weapon_;       // nothing: the shoulders do nothing
  std::optional<double> back_since_;  // when Back went down, while it is held
};

}  // namespace kv
