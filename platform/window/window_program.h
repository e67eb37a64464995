#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/window/remembered_settings.h"
#include "platform/window/window_backend.h"

namespace kv {

// The machine a kestrav program plays on: where its settings are remembered, and how
// its window is opened with them (throwing WindowStartFailure when it cannot be).
struct WindowMachine {
  std::filesystem::path settings_file;
  std::function<std::unique_ptr<WindowBackend>(RememberedSettings& settings, bool muted)> open;
};

// kestrav: reads the command line (the arguments after the program's name), prints the
// help or the version, or plays the game in the machine's window with the remembered
// settings and the command line's over them, a recording or a replay as asked.
// Returns the program's exit status.
int window_program(const std::vector<std::string_view>& args, const WindowMachine& machine);

}  // namespace kv
