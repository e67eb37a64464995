#pragma once

#include <cstdint>

// The page around the game (platform/web/web_page.js): its canvas, sound, storage,
// messages and test hook.
extern "C" {

// Shows a message above the picture.
void kv_page_message(const char* text);
// The game has ended (a kv::EndReason): says so on the page and offers another game.
void kv_page_ended(int reason);
// Shows a short note over the page for a moment.
void kv_page_note(const char* text);
// Lays the PAUSED banner over the picture: `count` filled rectangles, each seven ints
// (x, y, width, height, red, green, blue) in the pixels of a 640x480 picture; none
// takes it away.
void kv_page_paused(const int* pieces, int count);
// What the game's key read waits for (a kv::KeyWait): the on-screen controls and a
// gamepad offer the keys it needs.
void kv_page_key_wait(int wait);
// Downloads the picture on the canvas as a PNG, the game's screen at its own size.
void kv_page_screenshot();
// The game just played was recorded in the file `path`: the page offers to save it,
// keeps it in the player's table of games with `result` (JSON: score, level, outcome,
// frames, cheat) and offers to send it to the score board that serves the page.
void kv_page_recording(const char* path, const char* result);
// Writes the recording the player asked to watch to the file `path`: 1, or 0 when none
// was asked for or it could not be had (the page then says why). Waits (Asyncify) for
// the page's storage, and for one fetched from beside the page.
int kv_page_watched(const char* path);
// The name of the player's file that kv_page_watched wrote, in UTF-8: a new string the
// caller frees.
char* kv_page_watched_name();
// The recording is being watched: the page shows the buttons of its speed.
void kv_page_watching();
// The speed the player chose for watching a recording (1, 2, 4 or 16).
double kv_page_speed();
// The next press of the controls that is no key (a kv::PageControl), 0 when none waits.
int kv_page_control();
// 1 while the page holds the game (its menu is open), else 0.
int kv_page_held();
// 1 when the game pauses as the page loses the focus or is hidden (the player's
// setting, remembered in the page), else 0.
int kv_page_pause_unfocused();
// The player's setting `name` as the page's storage keeps it, as a string to free(), or
// nullptr when there is none: "keys", the key lines ("key x = space", one a line);
// "speed", the game's speed in percent; "fewer-flashes", "yes" or "no".
char* kv_page_stored(const char* name);
// Announces a text the game shows, for a screen reader (UTF-8).
void kv_page_say(const char* text);
// The local time of day, in seconds since midnight.
double kv_time_of_day();
// Between the page and the full screen.
void kv_toggle_fullscreen();

// Shows width x height RGBA pixels on the canvas (resizing it when the size changed).
void kv_canvas_show(const std::uint8_t* rgba, int width, int height);

// Makes the sound's context: its sample rate, or 0 when the browser has none.
double kv_audio_open();
// Lets the sound start: called from a key press.
void kv_audio_start();
// Holds the context's clock and sound (1) or lets them go on (0).
void kv_audio_hold(int held);
// 1 while the context plays.
int kv_audio_running();
// The context's clock, in seconds.
double kv_audio_time();
// Plays `count` mono samples from `when` on the context's clock.
void kv_audio_play(const float* samples, int count, double when);

// Opens the folder `path` as the browser's storage keeps it: 1, or 0 without storage.
// A save file's fsync then writes the folder back to the storage.
int kv_drive_open(const char* path);

// The test hook: 1 when the page was given one.
int kv_test_active();
// A text field of the hook as a string to free(), or nullptr.
char* kv_test_text(const char* name);
// A number field of the hook, or NaN.
double kv_test_number(const char* name);
// Notes the real time at which a frame began.
void kv_test_frame();
// Hands the state dump to the hook.
void kv_test_state(const char* json);
}
