/*
 * Runs the game without a window by feeding it keys and pictures from the two calls made at a
 * presentation point. pump fills the type-ahead buffer from the tap, the script and the key source
 * in that order; present writes due snapshots and then tests the reasons to stop. A stop chosen
 * here records its reason in ending_ and leaves by throwing ProgramEnd, so callers must let that
 * exception through. last_key_s_ links the two halves: pump moves it on, present measures idleness
 * from it.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <limits>

#include "platform/headless/png_writer.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/replay/key_tap.h"

namespace kv {

namespace {

// Moves the keys and clock skips out of the caller's options, so afterwards only script_ holds
// them. The constructor passes options_ here, which works because options_ is declared before
// script_ and is therefore initialised first.
KeyScript script_of(HeadlessOptions& options) {
  KeyScript script;
  script.keys = std::move(options.keys);
  script.skips = std::move(options.clock_skips);
  script.end = options.recorded_end;
  return script;
}

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : options_(std::move(options)), script_(script_of(options_)) {
  // write_snapshots_due walks this list with one forward index, so it must be in time order;
  // snapshots with equal times keep the order they were given in.
  std::stable_sort(options_.snapshots.begin(), options_.snapshots.end(),
                   [](const Snapshot& a, const Snapshot& b) { return a.time_s < b.time_s; });
}

Clock& HeadlessBackend::clock() {
  if (options_.real_time) return real_clock_;
  return virtual_clock_;
}

void HeadlessBackend::pump(KeyBuffer& keys) {
  if (script_.at_end(keys.position())) end_run(HeadlessEnding::recording_end);
  const double now = clock().now();
  take_tap_keys(keys, now);
  script_.type_keys(keys, now, [&](const std::string& key) { return hand_in(keys, key, now); });
  if (key_source_)
    if (const std::string key = key_source_->next_key(now, keys); !key.empty())
      hand_in(keys, key, now);
  if (tap_) tap_->pump_ends();
}

// A replay's keys, typed by its tap; the run ends where its recording did.
void HeadlessBackend::take_tap_keys(KeyBuffer& keys, double now) {
  if (!tap_) return;
  const std::size_t before = keys.size();
  try {
    tap_->pump_begins(keys, now);
  } catch (const ProgramEnd&) {
    // The tap's own ProgramEnd does not pass through end_run, so the reason is noted here before
    // it travels on.
    ending_ = HeadlessEnding::recording_end;
    throw;
  }
  if (keys.size() > before) last_key_s_ = now;
}

// A key for the game: into the type-ahead buffer, through the tap when there is one.
// True when it went in.
bool HeadlessBackend::hand_in(KeyBuffer& keys, const std::string& key, double now) {
  // Comparing sizes works for both routes below; a full buffer stays at 15, and the idle time is
  // then not restarted.
  const std::size_t before = keys.size();
  if (tap_)
    tap_->keyboard_key(keys, key, now);
  else
    keys.push(key);
  if (keys.size() == before) return false;
  last_key_s_ = now;
  return true;
}

void HeadlessBackend::present(const Screen& screen) {
  const double now = clock().now();
  // Comes before the end checks, since end_run throws: a snapshot due at the same moment as
  // until_s is still written.
  write_snapshots_due(screen, now);
  if (options_.watch) options_.watch(screen);
  if (options_.until_s && now >= *options_.until_s) end_run(HeadlessEnding::until);
  if (options_.stop_signal && *options_.stop_signal != 0) end_run(HeadlessEnding::signal);
  const bool keys_left = script_.keys_left() || (tap_ && tap_->keys_left());
  if (options_.idle_end_s && !keys_left && now - last_key_s_ >= *options_.idle_end_s)
    end_run(HeadlessEnding::idle);
}

std::optional<double> HeadlessBackend::catch_up(const RunPosition& at,
                                                std::optional<double> behind) {
  std::optional<double> to = script_.clock_skip(at);
  if (!to) to = behind;
  return tap_ ? tap_->catch_up(at, to) : to;
}

std::filesystem::path HeadlessBackend::save_dir() const {
  return options_.save_dir;
}

void HeadlessBackend::finish(const Screen& screen) {
  write_snapshots_due(screen, std::numeric_limits<double>::infinity());
}

void HeadlessBackend::write_snapshots_due(const Screen& screen, double now) {
  while (next_snapshot_ < options_.snapshots.size() &&
         options_.snapshots[next_snapshot_].time_s <= now) {
    // The index advances even when writing fails, so a bad path gives one message and is not tried
    // again.
    const std::string error =
        write_screen_png(screen, options_.snapshots[next_snapshot_++].png_path);
    if (!error.empty()) snapshot_errors_.push_back(error);
  }
}

void HeadlessBackend::type_at(double time_s, std::string key) {
  script_.type_at(time_s, std::move(key));
}

void HeadlessBackend::end_run(HeadlessEnding why) {
  ending_ = why;
  throw ProgramEnd{};
}

}  // namespace kv
