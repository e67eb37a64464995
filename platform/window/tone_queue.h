#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "platform/tone.h"

namespace kv {

// Tones handed from the game thread to the audio thread: one writer, one reader, no
// locks, a fixed number of places.
class ToneQueue {
 public:
  static constexpr std::size_t kCapacity = 256;

  // Game thread. False (and the tone dropped) when the queue is full.
  bool push(const ToneEvent& tone) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t next = (tail + 1) % kCapacity;
    if (next == head_.load(std::memory_order_acquire)) return false;
    tones_[tail] = tone;
    tail_.store(next, std::memory_order_release);
    return true;
  }

  // Either thread: nothing is waiting.
  bool empty() const {
    return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
  }

  // Audio thread. False when nothing is waiting.
  bool pop(ToneEvent& tone) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    tone = tones_[head];
    head_.store((head + 1) % kCapacity, std::memory_order_release);
    return true;
  }

 private:
  std::array<ToneEvent, kCapacity> tones_{};
  std::atomic<std::size_t> head_{0};
  std::atomic<std::size_t> tail_{0};
};

}  // namespace kv
