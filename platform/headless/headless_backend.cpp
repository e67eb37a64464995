#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <limits>

#include "platform/headless/png_writer.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/save_location.h"

namespace kv {

namespace {

template <class T>
void sort_by_time(std::vector<T>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const T& a, const T& b) { return a.time_s < b.time_s; });
}

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {
  sort_by_time(options_.keys);
  sort_by_time(options_.snapshots);
}

Clock& HeadlessBackend::clock() {
  if (options_.real_time) return real_clock_;
  return virtual_clock_;
}

// The script types like a patient typist: keys due while the type-ahead buffer is full
// wait until the game has read some, so a long "text" reaches a line input whole.
void HeadlessBackend::pump(KeyBuffer& keys) {
  const double now = clock().now();
  while (next_key_ < options_.keys.size() && options_.keys[next_key_].time_s <= now &&
         keys.size() < KeyBuffer::kCapacity)
    keys.push(options_.keys[next_key_++].key);
  if (key_source_) key_source_->type_keys(now, keys);
}

void HeadlessBackend::present(const Screen& screen) {
  const double now = clock().now();
  write_snapshots_due(screen, now);
  if (options_.watch) options_.watch(screen);
  if (options_.until_s && now >= *options_.until_s) {
    reached_until_ = true;
    throw ProgramEnd{};
  }
}

std::filesystem::path HeadlessBackend::save_dir() const {
  if (options_.save_dir.empty()) return default_save_dir();
  return options_.save_dir;
}

void HeadlessBackend::finish(const Screen& screen) {
  write_snapshots_due(screen, std::numeric_limits<double>::infinity());
}

void HeadlessBackend::write_snapshots_due(const Screen& screen, double now) {
  while (next_snapshot_ < options_.snapshots.size() &&
         options_.snapshots[next_snapshot_].time_s <= now) {
    const std::string error =
        write_screen_png(screen, options_.snapshots[next_snapshot_++].png_path);
    if (!error.empty()) snapshot_errors_.push_back(error);
  }
}

void HeadlessBackend::type_at(double time_s, std::string key) {
  ScriptedKey k{time_s, std::move(key)};
  const auto at = std::upper_bound(
      options_.keys.begin() + static_cast<std::ptrdiff_t>(next_key_), options_.keys.end(), k,
      [](const ScriptedKey& a, const ScriptedKey& b) { return a.time_s < b.time_s; });
  options_.keys.insert(at, std::move(k));
}

}  // namespace kv
