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
class GamePads {
 public:
  GamePads();
  ~GamePads();
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // What a controller's event means (nothing for other events), at `now` seconds.
  KeyTranslation translate(const SDL_Event& event, double now);
  std::vector<std::string> repeats(double now) { return keys_.repeats(now); }
  void ask(KeyWait wait) { keys_.ask(wait); }
  void follow(const KeyTable* table) { keys_.follow(table); }
  void watch_weapon(std::function<int()> digit) { keys_.watch_weapon(std::move(digit)); }
  bool quit_held(double now) const { return keys_.quit_held(now); }

 private:
  bool up_ = false;  // SDL's game controller subsystem started
  std::vector<SDL_GameController*> open_;
  PadKeys keys_;
};

}  // namespace kv
