/*
 * Turns a command line into an exit status: help and version print and give 0, a command line that
 * cannot be taken gives 2, and the rest plays the game. Playing prepares the recording first, then
 * merges the settings, opens the window and sets the backend up before the game runs on it. When
 * the game ends by ProgramEnd, the recording is finished and its messages are printed; a
 * WindowStartFailure gives 1.
 */
#include "platform/window/window_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/recorded_play.h"
#include "core/start_up.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/window/command_line.h"
#include "platform/window/start_failure.h"

namespace kv {

namespace {

// What the command line changed is remembered once the window is open.
int play(const CommandLine& command_line, const WindowMachine& machine) {
  RecordedPlay recorded;
  if (const std::string why = recorded.prepare(
          {command_line.record_path, command_line.replay_path, command_line.state_path});
      !why.empty()) {
    std::fprintf(stderr, "kestrav: %s\n", why.c_str());
    return 2;
  }
  const SettingsRead read = read_window_settings(machine.settings_file);
  if (!read.warning.empty()) std::fprintf(stderr, "kestrav: %s\n", read.warning.c_str());
  const WindowSettings wanted = with_command_line(read.settings, command_line);
  // A file that could not be taken is left as it is: this run's settings go nowhere.
  RememberedSettings settings(read.warning.empty() ? machine.settings_file : "", wanted);
  try {
    const std::unique_ptr<WindowBackend> backend = machine.open(settings, command_line.mute);
    // A missing file is written even when the command line changed nothing; one that gave a
    // warning does not count as missing.
    const bool missing = !read.found && read.warning.empty();
    if (missing || wanted != read.settings) settings.write();
    backend->set_start_time_of_day(recorded.start_time_of_day(backend->start_time_of_day()));
    // Reads the backend's time again after the line above has set it, so these two keep their
    // order.
    backend->set_key_tap(recorded.start(backend->start_time_of_day()));
    if (command_line.replay_speed) backend->set_speed(*command_line.replay_speed);
    if (!command_line.replay_path.empty())
      backend->mark_replay(command_line.replay_speed.value_or(1.0));
    Platform platform(*backend);
    recorded.set_up_saves(platform.saves);
    Game game(platform);
    // The lambda refers to game, which is destroyed before backend, so it may be called only while
    // game lives.
    backend->watch_weapon([&game] {
      const float type = game.s.weapon_type;  // 0 to 6
      // NaN would pass through clamp, and converting it to int is undefined, so a value that is
      // not finite gives digit 1; 2.7 gives 3.
      return std::isfinite(type) ? static_cast<int>(std::clamp(type, 0.0f, 6.0f)) + 1 : 1;
    });
    try {
      run_program(game);
    } catch (const ProgramEnd&) {
    }
    std::vector<std::string> messages;
    int status = recorded.finish(game, messages);
    // A machine failure turns a status of 0 into 1; any other status from finish stands.
    if (const std::string why = backend->machine_failure(); !why.empty()) {
      messages.push_back(why);
      if (status == 0) status = 1;
    }
    for (const std::string& m : messages) std::fprintf(stderr, "kestrav: %s\n", m.c_str());
    return status;
  } catch (const WindowStartFailure& failure) {
    std::fprintf(stderr, "kestrav: %s\n", failure.what());
    return 1;
  }
}

}  // namespace

int window_program(const std::vector<std::string_view>& args, const WindowMachine& machine) {
  const CommandLine command_line = parse_command_line(args);
  switch (command_line.action) {
    case CommandLine::Action::help:
      std::fputs(command_line_help().c_str(), stdout);
      return 0;
    case CommandLine::Action::version:
      std::printf("kestrav %s\n", KESTRAV_VERSION);
      return 0;
    case CommandLine::Action::fail:
      std::fprintf(stderr, "kestrav: %s (kestrav --help lists the options)\n",
                   command_line.error.c_str());
      return 2;
    case CommandLine::Action::play:
      break;
  }
  return play(command_line, machine);
}

}  // namespace kv
