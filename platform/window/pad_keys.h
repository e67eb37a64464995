#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/window/key_press.h"
#include "platform/window/key_table.h"
#include "platform/window/pad_button.h"

namespace kv {

// What a game controller's buttons and left stick mean to the game, on every window:
// its buttons become the game's ordinary keys, so the game never knows where a key came
// from. The D-pad and the left stick are the arrow keys and A is space, repeated while
// held as a held key is; the shoulder buttons step from the game's own weapon as the
// digit keys 1 to 7 would; Start pauses; Back held for a second quits. At a question A
// and B are its first and second answers ("y" and "n"); at a screen waiting for any key
// A, B, X and Y each give one. A name is typed with the controller too: up and down
// (the D-pad or the stick, repeated while held) choose the letter at the end of the
// line, typed at once so that the line shows it; A or right takes it and goes on to
// the next; B or left erases the last letter; X ends the name as Enter does. The player's key table
// may move a button (in play and at a screen waiting for any key): it then gives what the table
// says instead, held and repeated when that is an arrow or space.
class PadKeys {
 public:
  // A button went down or up at `now` seconds; what it gives goes to `out`.
  void button(PadButton which, bool down, double now, KeyTranslation& out);
  // The left stick's lean across (negative: left) and along (negative: up), from
  // -32768 to 32767.
  void stick_x(int value, double now, KeyTranslation& out);
  void stick_y(int value, double now, KeyTranslation& out);
  // The controller is gone: nothing is held any more.
  void let_go();
  // The repeats of held buttons that are due by `now`.
  std::vector<std::string> repeats(double now);
  // What the game's key reads wait for from now on.
  void ask(KeyWait wait);
  // The digit key (1 to 7) of the weapon the game has: the shoulders step from it.
  void watch_weapon(std::function<int()> digit) { weapon_ = std::move(digit); }
  // The player's table, which lives as long as this (nullptr: none).
  void follow(const KeyTable* table) { table_ = table; }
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
  void give(const KeyTable::Gift& gift, bool down, double now, KeyTranslation& out);
  // The keys a held kind gives: its own, or while a name is typed, the name's.
  void held_keys(Held which, std::vector<std::string>& out);
  void typed(std::vector<std::string>& out, const std::string& key);
  void stick(Held negative, Held positive, int value, double now, KeyTranslation& out);

  std::array<HeldKey, kHeldKinds> held_{};
  KeyWait wait_ = KeyWait::play;
  std::function<int()> weapon_;  // nothing: the shoulders do nothing
  const KeyTable* table_ = nullptr;
  std::array<bool, kPadButtons> moved_{};  // the buttons down as the table moved them
  // Typing a name: the letter chosen (an index into the letters), and whether it is
  // typed at the end of the line, not taken yet.
  int letter_ = 0;
  bool choosing_ = false;
  std::optional<double> back_since_;  // when Back went down, while it is held
};

}  // namespace kv
