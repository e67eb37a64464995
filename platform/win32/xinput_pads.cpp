/*
 * Polls controllers through a function looked up at run time, so the program has no link-time need
 * for XInput. Each take() hands raw readings to slots_, which compares them with the last ones and
 * adds the resulting keys to one KeyTranslation. Without the function, take() returns an empty
 * result.
 */
#include "platform/win32/xinput_pads.h"

namespace kv {

namespace {

static_assert(XInputSlots::kSlots == XUSER_MAX_COUNT);
// Button words are copied over unconverted, so the bits must agree.
static_assert(XInputReading::kUp == XINPUT_GAMEPAD_DPAD_UP &&
              XInputReading::kDown == XINPUT_GAMEPAD_DPAD_DOWN &&
              XInputReading::kLeft == XINPUT_GAMEPAD_DPAD_LEFT &&
              XInputReading::kRight == XINPUT_GAMEPAD_DPAD_RIGHT &&
              XInputReading::kStart == XINPUT_GAMEPAD_START &&
              XInputReading::kBack == XINPUT_GAMEPAD_BACK &&
              XInputReading::kLeftShoulder == XINPUT_GAMEPAD_LEFT_SHOULDER &&
              XInputReading::kRightShoulder == XINPUT_GAMEPAD_RIGHT_SHOULDER &&
              XInputReading::kA == XINPUT_GAMEPAD_A && XInputReading::kB == XINPUT_GAMEPAD_B &&
              XInputReading::kX == XINPUT_GAMEPAD_X && XInputReading::kY == XINPUT_GAMEPAD_Y);

// Reading an empty slot is slow (it looks for the device): they are read this often.
constexpr double kSearchEvery = 2.0;  // s

}  // namespace

XInputPads::XInputPads() {
  for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
    library_ = LoadLibraryW(name);
    if (library_) break;
  }
  if (library_)
    get_state_ = reinterpret_cast<GetState>(
        reinterpret_cast<void (*)()>(GetProcAddress(library_, "XInputGetState")));
}

XInputPads::~XInputPads() {
  if (library_) FreeLibrary(library_);
}

KeyTranslation XInputPads::take(double now, bool active) {
  KeyTranslation out;
  if (!get_state_) return out;
  slots_.set_active(active);
  const bool search = now >= next_search_;
  if (search) next_search_ = now + kSearchEvery;
  for (int slot = 0; slot < XInputSlots::kSlots; ++slot) {
    // A filled slot is read at each call. A search at 5.0 s makes the next one due at 7.0 s.
    if (!slots_.plugged(slot) && !search) continue;
    XINPUT_STATE state{};
    if (get_state_(static_cast<DWORD>(slot), &state) != ERROR_SUCCESS) {
      // Failure empties the slot, leaving it to the searches.
      slots_.look(slot, std::nullopt, now, out);
      continue;
    }
    slots_.look(
        slot, XInputReading{state.Gamepad.wButtons, state.Gamepad.sThumbLX, state.Gamepad.sThumbLY},
        now, out);
  }
  for (std::string& key : slots_.repeats(now)) out.keys.push_back(std::move(key));
  return out;
}

}  // namespace kv
