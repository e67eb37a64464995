/*
 * Splits a script's keys into a queue bound to key reads and a queue bound to time, sorts each,
 * and walks them with cursors that only move forward. type_keys feeds the buffer from both, the
 * read queue first, while clock_skip and at_end compare the run's position with recorded ones.
 * Entries passed over are not revisited, so calls must follow the order of the run.
 */
#include "platform/replay/script_player.h"

#include <algorithm>
#include <utility>

#include "platform/keyboard.h"

namespace kv {

namespace {

bool earlier(const ScriptedKey& a, const ScriptedKey& b) {
  return a.time_s < b.time_s;
}

}  // namespace

ScriptPlayer::ScriptPlayer(KeyScript script) : skips_(std::move(script.skips)), end_(script.end) {
  for (ScriptedKey& k : script.keys) (k.read ? by_read_ : by_time_).push_back(std::move(k));
  // Stable, so that keys sharing a time keep the order the script gave them; the same holds for
  // reads and waits below.
  std::stable_sort(by_time_.begin(), by_time_.end(), earlier);
  std::stable_sort(by_read_.begin(), by_read_.end(),
                   [](const ScriptedKey& a, const ScriptedKey& b) { return *a.read < *b.read; });
  std::stable_sort(skips_.begin(), skips_.end(),
                   [](const ClockSkip& a, const ClockSkip& b) { return a.wait < b.wait; });
}

std::vector<std::string> ScriptPlayer::type_keys(KeyBuffer& keys, double now) {
  return type_keys(keys, now, [&keys](const std::string& key) { return keys.push(key); });
}

std::vector<std::string> ScriptPlayer::type_keys(
    KeyBuffer& keys, double now, const std::function<bool(const std::string&)>& put) {
  std::vector<std::string> typed;
  const auto type = [&](const std::string& key) {
    if (put(key)) typed.push_back(key);
  };
  const std::uint64_t read = keys.position().next_read();
  for (; next_by_read_ < by_read_.size() && *by_read_[next_by_read_].read <= read; ++next_by_read_)
    for (std::size_t i = 0; i < by_read_[next_by_read_].count(); ++i)
      type(by_read_[next_by_read_].key_at(i));
  // A text by time goes on where the full buffer stopped it.
  while (next_by_time_ < by_time_.size() && by_time_[next_by_time_].time_s <= now &&
         keys.size() < KeyBuffer::kCapacity) {
    const ScriptedKey& k = by_time_[next_by_time_];
    type(k.key_at(next_in_text_));
    // A text of 20 keys that meets 15 free places stops here with next_in_text_ at 15, and the
    // next call resumes there.
    if (++next_in_text_ < k.count()) continue;
    next_in_text_ = 0;
    ++next_by_time_;
  }
  return typed;
}

std::optional<double> ScriptPlayer::clock_skip(const RunPosition& at) {
  while (next_skip_ < skips_.size() && skips_[next_skip_].wait < at.waits) ++next_skip_;
  // The cursor stays on a match, so asking again at the same wait gives the same answer.
  if (next_skip_ < skips_.size() && skips_[next_skip_].wait == at.waits)
    return skips_[next_skip_].to_s;
  return std::nullopt;
}

bool ScriptPlayer::at_end(const RunPosition& at) const {
  if (!end_) return false;
  switch (end_->how) {
    case RunEnd::How::at_read:
      // The count alone is not enough: it keeps its value after the read has looked into the
      // buffer.
      return at.reading && at.reads == end_->number;
    case RunEnd::How::at_wait:
      return !at.reading && at.waits == end_->number;
    case RunEnd::How::by_game:
      break;
  }
  return false;
}

bool ScriptPlayer::keys_left() const {
  return next_by_time_ < by_time_.size() || next_by_read_ < by_read_.size();
}

void ScriptPlayer::type_at(double time_s, std::string key) {
  ScriptedKey k{time_s, std::move(key), std::nullopt};
  // Searching from the cursor keeps the new key out of the part already typed, where it would be
  // skipped.
  const auto at = std::upper_bound(by_time_.begin() + static_cast<std::ptrdiff_t>(next_by_time_),
                                   by_time_.end(), k, earlier);
  by_time_.insert(at, std::move(k));
}

}  // namespace kv
