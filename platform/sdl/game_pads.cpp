#include "platform/sdl/game_pads.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace kv {

namespace {

// A held button repeats like a held key: first after this long, then at this rate.
constexpr double kRepeatDelay = 0.4;
constexpr double kRepeatEvery = 0.04;
// How far the stick must lean to count as a direction pressed.
constexpr Sint16 kStickLean = 16000;
constexpr int kLastWeapon = 7;
// The answers of the game's question, on A and B.
constexpr const char* kYes = "y";
constexpr const char* kNo = "n";
// How long Back must be held to quit: longer than a thumb brushing it.
constexpr double kQuitHold = 1.0;

// The key each held kind gives, in the order of GamePads::Held.
const std::string& held_key(std::size_t kind) {
  static const std::string space = " ";
  static const std::array<const std::string*, 5> keys = {&kKeyUp, &kKeyDown, &kKeyLeft, &kKeyRight,
                                                         &space};
  return *keys[kind];
}

}  // namespace

GamePads::GamePads() : up_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

GamePads::~GamePads() {
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
  if (up_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::set(Held which, bool pad, bool on, double now, KeyTranslation& out) {
  HeldKey& h = held_[which];
  const bool was = h.by_pad || h.by_stick;
  (pad ? h.by_pad : h.by_stick) = on;
  if (!was && on) {
    out.keys.push_back(held_key(which));
    h.next_repeat = now + kRepeatDelay;
  }
}

void GamePads::stick(Held negative, Held positive, Sint16 value, double now, KeyTranslation& out) {
  set(negative, false, value <= -kStickLean, now, out);
  set(positive, false, value >= kStickLean, now, out);
}

KeyTranslation GamePads::translate(const SDL_Event& e, double now) {
  KeyTranslation out;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) open_.push_back(c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
      if (!gone) break;
      SDL_GameControllerClose(gone);
      std::erase(open_, gone);
      held_ = {};
      back_since_.reset();
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          set(up, true, down, now, out);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          set(Held::down, true, down, now, out);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          set(left, true, down, now, out);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          set(right, true, down, now, out);
          break;
        case SDL_CONTROLLER_BUTTON_A:
          if (wait_ == KeyWait::answer) {
            if (down) out.keys.emplace_back(kYes);
          } else if (wait_ != KeyWait::line) {
            set(fire, true, down, now, out);
          }
          break;
        case SDL_CONTROLLER_BUTTON_B:
          if (down && wait_ == KeyWait::answer) out.keys.emplace_back(kNo);
          [[fallthrough]];
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y:
          if (down && wait_ == KeyWait::any_key) out.keys.emplace_back(" ");
          break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
          if (!down || !weapon_) break;
          {
            const int step = e.cbutton.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER ? 1 : -1;
            const int digit = std::clamp(weapon_() + step, 1, kLastWeapon);
            out.keys.emplace_back(1, static_cast<char>('0' + digit));
          }
          break;
        case SDL_CONTROLLER_BUTTON_START:
          if (down) out.window_key = WindowKey::pause;
          break;
        case SDL_CONTROLLER_BUTTON_BACK:
          if (down)
            back_since_ = now;
          else
            back_since_.reset();
          break;
        default:
          break;
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick(left, right, e.caxis.value, now, out);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick(up, Held::down, e.caxis.value, now, out);
      break;
    default:
      break;
  }
  return out;
}

std::vector<std::string> GamePads::repeats(double now) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    HeldKey& h = held_[i];
    if (!(h.by_pad || h.by_stick) || now < h.next_repeat) continue;
    out.push_back(held_key(i));
    h.next_repeat = std::max(h.next_repeat + kRepeatEvery, now);
  }
  return out;
}

void GamePads::ask(KeyWait wait) {
  if (wait != KeyWait::play) held_[fire] = {};  // A answers or goes on, and fires no more
  wait_ = wait;
}

bool GamePads::quit_held(double now) const {
  return back_since_ && now - *back_since_ >= kQuitHold;
}

}  // namespace kv
