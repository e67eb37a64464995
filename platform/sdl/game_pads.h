#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/window/key_press.h"
#include "platform/window/pad_keys.h"

namespace kv {

// Game controllers, through SDL's game controller API, giving the game's keys as every
// window's controller does (PadKeys). Controllers plugged in or pulled out while
// playing are taken or let go.
//
// SDL does not look at the controllers by itself with each look for the window's
// events: asking the system whether one was plugged in costs several system calls, so
// the game asks a few times a second, and reads an open controller with every look.
class GamePads {
 public:
  GamePads();
  ~GamePads();
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // Lets SDL look at the controllers when it is time to at `now` seconds: their events
  // follow among the window's.
  void look(double now);
  // A controller is open: it is read with every look.
  bool any_open() const { return !open_.empty(); }
  // What a controller's event means (nothing for other events), at `now` seconds.
  KeyTranslation translate(const SDL_Event& event, double now);
  std::vector<std::string> repeats(double now) { return keys_.repeats(now); }
  void ask(KeyWait wait) { keys_.ask(wait); }
  void follow(const KeyTable* table) { keys_.follow(table); }
  void watch_weapon(std::function<int()> digit) { keys_.watch_weapon(std::move(digit)); }
  bool quit_held(double now) const { return keys_.quit_held(now); }

 private:
  bool up_ = false;          // SDL's game controller subsystem started
  double last_look_ = -1e9;  // when SDL last looked for controllers (seconds)
  std::vector<SDL_GameController*> open_;
  PadKeys keys_;
};

}  // namespace kv
