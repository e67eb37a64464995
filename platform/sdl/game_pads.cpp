/*
 * Keeps the open controllers and turns their events into keys. look makes SDL read the
 * controllers, which puts events into SDL's queue; those come back one by one through translate,
 * which opens and closes controllers and hands buttons and the left stick to keys_. All open
 * controllers share that one PadKeys, so their input is merged.
 */
#include "platform/sdl/game_pads.h"

#include <optional>

namespace kv {

namespace {

std::optional<PadButton> pad_button(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::right;
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::a;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::b;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::x;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::right_shoulder;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::back;
    default:
      return std::nullopt;
  }
}

// While none is open, how often the system is asked whether a controller came.
constexpr double kPlugLookSpacing = 0.25;  // s

// Before the subsystem starts: the looks are the game's own (GamePads::look).
bool start_without_automatic_looks() {
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

}  // namespace

GamePads::GamePads() : up_(start_without_automatic_looks()) {}

void GamePads::look(double now) {
  // The spacing holds only while no controller is open. last_look_ starts far in the past, so the
  // first call passes at once.
  if (!up_ || (open_.empty() && now - last_look_ < kPlugLookSpacing)) return;
  last_look_ = now;
  SDL_GameControllerUpdate();
}

GamePads::~GamePads() {
  // Controllers are closed while the subsystem that owns them is still up.
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
  if (up_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

KeyTranslation GamePads::translate(const SDL_Event& e, double now) {
  KeyTranslation out;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added controller SDL gives a device index here, but for a removed one an instance
      // id, hence the different lookup below. One that fails to open is not listed.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) open_.push_back(c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
      // Null when the removed controller was not open: there is nothing to close and no key to let
      // go.
      if (!gone) break;
      SDL_GameControllerClose(gone);
      std::erase(open_, gone);
      keys_.let_go();
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Buttons outside pad_button's table, such as the guide button, give an empty translation.
      if (const auto button = pad_button(e.cbutton.button))
        keys_.button(*button, e.type == SDL_CONTROLLERBUTTONDOWN, now, out);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) keys_.stick_x(e.caxis.value, now, out);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) keys_.stick_y(e.caxis.value, now, out);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace kv
