#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/window/remembered_settings.h"
#include "platform/window/window_backend.h"

namespace kv {

// The machine a kestrav program plays on: where its settings are remembered, how its
// window is opened with them (throwing WindowStartFailure when it cannot be), and how
// the player is told why the program failed, beside standard error (nullptr: only
// there), and how the player is shown what the program prints for its help and version
// beside standard output (nullptr: only there; a program started without a console).
struct WindowMachine {
  std::filesystem::path settings_file;
  std::function<std::unique_ptr<WindowBackend>(RememberedSettings& settings, bool muted)> open;
  std::function<void(const std::string& why)> tell_failure;
  std::function<void(const std::string& text)> show_text;
};

// kestrav: reads the command line (the arguments after the program's name), prints the
// help or the version, or plays the game in the machine's window with the remembered
// settings and the command line's over them, a recording or a replay as asked. Its
// warnings show in the window too; why it failed (a wrong option, a window that did
// not open, a recording not written) goes to the machine's tell_failure as well.
// Returns the program's exit status.
int window_program(const std::vector<std::string_view>& args, const WindowMachine& machine);

}  // namespace kv
