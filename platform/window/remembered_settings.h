#pragma once

#include <filesystem>

#include "platform/window/warnings.h"
#include "platform/window/window_settings.h"

namespace kv {

// The window's settings as they stand, written to the settings file whenever they
// change, so nothing the player chose is lost however the game ends. A file that
// cannot be written is warned of once; the game plays on.
class RememberedSettings {
 public:
  // `file` empty: nothing is written.
  RememberedSettings(std::filesystem::path file, const WindowSettings& settings, Warnings& warnings)
      : file_(std::move(file)), settings_(settings), warnings_(warnings) {}

  const WindowSettings& get() const { return settings_; }
  void change(const WindowSettings& settings);
  // Writes the settings as they stand.
  void write();

 private:
  std::filesystem::path file_;
  WindowSettings settings_;
  Warnings& warnings_;
  bool warned_ = false;
};

}  // namespace kv
