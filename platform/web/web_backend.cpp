#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/web/dom_keys.h"
#include "platform/web/page.h"
#include "platform/window/pause_banner.h"

namespace kv {

namespace {

// How often a held game looks whether the page is seen again.
constexpr unsigned kHiddenLookMs = 100;

// The banner over the picture, drawn as the window draws it over a 640x480 picture.
void show_pause_banner() {
  PresentLayout picture;
  picture.width = 640;
  picture.height = 480;
  std::vector<int> pieces;
  for (const BannerPiece& p : pause_banner(picture))
    pieces.insert(pieces.end(),
                  {p.rect.x, p.rect.y, p.rect.w, p.rect.h, p.colour.r, p.colour.g, p.colour.b});
  kv_page_paused(pieces.data(), static_cast<int>(pieces.size() / 7));
}

}  // namespace

WebBackend::WebBackend(WebTestSetup setup, bool test_hook)
    : start_time_of_day_(setup.start_time_of_day.value_or(kv_time_of_day())),
      setup_(std::move(setup)),
      test_hook_(test_hook) {
  std::stable_sort(setup_.keys.begin(), setup_.keys.end(),
                   [](const ScriptedKey& a, const ScriptedKey& b) { return a.time_s < b.time_s; });
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &on_key_down);
  emscripten_set_visibilitychange_callback(this, true, &on_visibility);
  // The window's own blur only: not the blur of a field on the page.
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &on_blur);
  EmscriptenVisibilityChangeEvent visibility{};
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
    hidden_ = visibility.hidden;
  read_settings();
  ask_for_refresh();
}

WebBackend::~WebBackend() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
  if (refresh_request_ != 0) emscripten_cancel_animation_frame(refresh_request_);
}

EM_BOOL WebBackend::on_key_down(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& backend = *static_cast<WebBackend*>(self);
  // While the page's menu is open its keys are the menu's (its settings typed there).
  if (kv_page_held() == 1) return false;
  backend.audio_.start();
  const DomKeyMeaning meaning = dom_key_meaning(
      {event->key, static_cast<bool>(event->ctrlKey), static_cast<bool>(event->altKey),
       static_cast<bool>(event->metaKey), static_cast<bool>(event->repeat)});

  const KeyWait wait = backend.shown_wait_ < 0 ? KeyWait::play : KeyWait{backend.shown_wait_};
  const KeyTranslation moved = backend.table_.apply(meaning.translation, wait);
  // A key the game has no use for stays the browser's, unless the player moved it.
  if (!meaning.taken && moved == meaning.translation) return false;
  backend.act_on(moved.window_key);
  // Keys pressed while paused do not reach the game, as in the window.
  auto& typed = backend.paused_ ? backend.typed_paused_ : backend.typed_;
  typed.insert(typed.end(), moved.keys.begin(), moved.keys.end());
  return true;
}

std::string page_setting(const char* name) {
  char* text = kv_page_stored(name);
  if (!text) return {};
  std::string value = text;
  std::free(text);
  return value;
}

// The player's key lines and fewer flashes, from the page's storage; key lines that
// cannot be taken are said on the page, the rest stand.
void WebBackend::read_settings() {
  fewer_flashes_ = page_setting("fewer-flashes") == "yes";
  const KeyLines lines = read_key_lines(page_setting("keys"));
  table_ = KeyTable(lines.rules);
  std::string said;
  for (const std::string& w : lines.warnings) said += (said.empty() ? "" : "\n") + ("Keys, " + w);
  if (!said.empty()) kv_page_message(said.c_str());
}

void WebBackend::act_on(WindowKey key) {
  switch (key) {
    case WindowKey::none:
      break;
    case WindowKey::fullscreen:
      kv_toggle_fullscreen();
      break;
    case WindowKey::pause:
      if (paused_)
        paused_ = false;
      else
        pause_asked_ = true;
      break;
    case WindowKey::mute:
      audio_.set_muted(!audio_.muted());
      kv_page_note(audio_.muted() ? "Sound off (F9 turns it on)" : "Sound on");
      break;
    case WindowKey::screenshot:
      // The game's own picture, softened or not: the next refresh softens it again.
      show_picture();
      if (screen_ && shown_palette_ != screen_->palette()) {
        picture_.take(*screen_, screen_->palette());
        kv_canvas_show(picture_.rgba(), screen_->width(), screen_->height());
        shown_once_ = false;
      }
      kv_page_screenshot();
      break;
  }
}

EM_BOOL WebBackend::on_visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  auto& backend = *static_cast<WebBackend*>(self);
  backend.hidden_ = event->hidden;
  if (event->hidden) backend.focus_lost();
  return false;
}

EM_BOOL WebBackend::on_blur(int, const EmscriptenFocusEvent*, void* self) {
  static_cast<WebBackend*>(self)->focus_lost();
  return false;
}

// The page lost the focus or was hidden: the game pauses (unless the player's setting
// says not to) and stays paused until the player goes on.
void WebBackend::focus_lost() {
  if (!paused_ && kv_page_pause_unfocused() == 1) pause_asked_ = true;
}

EM_BOOL WebBackend::on_refresh(double, void* self) {
  auto& backend = *static_cast<WebBackend*>(self);
  backend.show_picture();
  backend.ask_for_refresh();
  return false;
}

void WebBackend::ask_for_refresh() {
  refresh_request_ = emscripten_request_animation_frame(&on_refresh, this);
}

// With fewer flashes the picture's colours follow the game's at their own pace, so the
// picture is shown again until they are there.
void WebBackend::show_picture() {
  if (!screen_) return;
  const bool same = shown_once_ && screen_->generation() == shown_generation_;
  if (same && (!fewer_flashes_ || shown_palette_ == screen_->palette())) return;
  shown_palette_ = fewer_flashes_
                       ? flash_limit_.follow(screen_->palette(), emscripten_get_now() / 1000)
                       : screen_->palette();
  picture_.take(*screen_, shown_palette_);
  kv_canvas_show(picture_.rgba(), screen_->width(), screen_->height());
  shown_generation_ = screen_->generation();
  shown_once_ = true;
}

void WebBackend::set_play_speed(double speed) {
  speed_ = speed;
  clock_.set_speed(speed);
  audio_.set_muted(speed != 1.0);
}

void WebBackend::show_last_picture() {
  show_picture();
  if (refresh_request_ != 0) emscripten_cancel_animation_frame(refresh_request_);
  refresh_request_ = 0;
  screen_ = nullptr;
}

// A hidden page, or one whose menu is open, holds the game: its clock stands still.
void WebBackend::hold_while_held() {
  if (!hidden_ && kv_page_held() == 0) return;
  while (hidden_ || kv_page_held() == 1) emscripten_sleep(kHiddenLookMs);
  clock_.leave_out_lost_time();
}

// The game stands still inside this call: its clock stopped, the sound held, the
// banner over the picture; the page still answers its keys.
void WebBackend::hold_paused() {
  pause_asked_ = false;
  paused_ = true;
  show_picture();
  show_pause_banner();
  audio_.hold(true);
  while (paused_) emscripten_sleep(kHiddenLookMs);
  audio_.hold(false);
  kv_page_paused(nullptr, 0);
  clock_.leave_out_lost_time();
}

// Tells the page what the game waits for, turns the controls' weapon steps into the
// digit keys that pick the weapon, and ends the game when they ask.
void WebBackend::take_controls(KeyBuffer& keys) {
  if (const int wait = static_cast<int>(keys.wait()); wait != shown_wait_) {
    kv_page_key_wait(wait);
    shown_wait_ = wait;
    announce_ = true;
    // Said at once: a key already waiting (a watched recording's) may end the wait
    // before anything is shown.
    if (screen_) say_what_changed(*screen_);
  }
  for (auto c = PageControl{kv_page_control()}; c != PageControl::none;
       c = PageControl{kv_page_control()}) {
    if (c == PageControl::quit) throw ProgramEnd{EndReason::quit};
    if (weapon_digit_)
      typed_.push_back(weapon_step_key(weapon_digit_(), c == PageControl::weapon_up ? 1 : -1));
  }
}

// A key for the game: into the type-ahead buffer, through the tap when there is one.
void WebBackend::hand_in(KeyBuffer& keys, std::string key) {
  if (tap_)
    tap_->keyboard_key(keys, key, clock_.now());
  else
    keys.push(std::move(key));
}

// A watched recording runs at the speed the page's buttons chose, silent but at 1x.
void WebBackend::follow_speed() {
  const double speed = kv_page_speed();
  if (speed == speed_ || !(speed > 0.0)) return;
  speed_ = speed;
  clock_.set_speed(speed);
  audio_.set_muted(speed != 1.0);
}

std::optional<double> WebBackend::catch_up(const RunPosition& at, std::optional<double> behind) {
  return tap_ ? tap_->catch_up(at, behind) : behind;
}

// Keys typed while the type-ahead buffer is full are lost, as on the PC; the hook's
// keys wait until the game has read some, like a patient typist.
void WebBackend::pump(KeyBuffer& keys) {
  hold_while_held();
  if (pause_asked_) hold_paused();
  if (tap_) tap_->pump_begins(keys, clock_.now());
  if (replay_) follow_speed();
  std::vector<std::string> paused_keys;
  paused_keys.swap(typed_paused_);
  for (const std::string& key : paused_keys)
    if (tap_) tap_->key_while_paused(key);
  take_controls(keys);
  std::vector<std::string> typed;
  typed.swap(typed_);
  for (std::string& key : typed) hand_in(keys, std::move(key));
  const double now = clock_.now();
  while (next_key_ < setup_.keys.size() && setup_.keys[next_key_].time_s <= now &&
         keys.size() < KeyBuffer::kCapacity)
    hand_in(keys, setup_.keys[next_key_++].key);
  if (tap_) tap_->pump_ends();
}

// What the game shows as it begins to wait for something else is said: its question,
// its prompt, what a save or a load came to, the end of a life or of the game. In play
// the status row is left to be looked at.
void WebBackend::say_what_changed(const Screen& screen) {
  if (!announce_) return;
  announce_ = false;
  const int first_row = shown_wait_ == static_cast<int>(KeyWait::play) ? 2 : 1;
  if (const std::string text = announcer_.changes(screen, first_row); !text.empty())
    kv_page_say(text.c_str());
}

void WebBackend::present(const Screen& screen) {
  screen_ = &screen;
  say_what_changed(screen);
  audio_.feed();
  if (test_hook_ && frames_ && *frames_ != noted_frames_) {
    noted_frames_ = *frames_;
    kv_test_frame();
  }
  if (setup_.until_s && clock_.now() >= *setup_.until_s) throw ProgramEnd{};
}

}  // namespace kv
