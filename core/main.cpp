// kestrav: KESTRAVONDEL! in a window.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/recorded_play.h"
#include "core/start_up.h"
#include "platform/program_end.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/remembered_settings.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_start_failure.h"

namespace {

// The game in its window with the remembered settings and the command line's over
// them. What the command line changed is remembered once the window is open.
int play(const kv::CommandLine& command_line) {
  kv::RecordedPlay recorded;
  if (const std::string why = recorded.prepare(
          {command_line.record_path, command_line.replay_path, command_line.state_path});
      !why.empty()) {
    std::fprintf(stderr, "kestrav: %s\n", why.c_str());
    return 2;
  }
  const auto file = kv::window_settings_file();
  const kv::SettingsRead read = kv::read_window_settings(file);
  if (!read.warning.empty()) std::fprintf(stderr, "kestrav: %s\n", read.warning.c_str());
  const kv::WindowSettings wanted = kv::with_command_line(read.settings, command_line);
  kv::RememberedSettings settings(file, wanted);
  try {
    kv::SdlBackend backend(settings, command_line.mute);
    const bool missing = !read.found && read.warning.empty();
    if (missing || wanted != read.settings) settings.write();
    backend.set_start_time_of_day(recorded.start_time_of_day(backend.start_time_of_day()));
    backend.set_key_tap(recorded.start(backend.start_time_of_day()));
    if (command_line.replay_speed) backend.set_speed(*command_line.replay_speed);
    kv::Platform platform(backend);
    kv::Game game(platform);
    try {
      kv::run_program(game);
    } catch (const kv::ProgramEnd&) {
    }
    std::vector<std::string> messages;
    const int status = recorded.finish(game, messages);
    for (const std::string& m : messages) std::fprintf(stderr, "kestrav: %s\n", m.c_str());
    return status;
  } catch (const kv::SdlStartFailure& failure) {
    std::fprintf(stderr, "kestrav: %s\n", failure.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const kv::CommandLine command_line =
      kv::parse_command_line(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (command_line.action) {
    case kv::CommandLine::Action::help:
      std::fputs(kv::command_line_help().c_str(), stdout);
      return 0;
    case kv::CommandLine::Action::version:
      std::printf("kestrav %s\n", KESTRAV_VERSION);
      return 0;
    case kv::CommandLine::Action::fail:
      std::fprintf(stderr, "kestrav: %s (kestrav --help lists the options)\n",
                   command_line.error.c_str());
      return 2;
    case kv::CommandLine::Action::play:
      break;
  }
  return play(command_line);
}
