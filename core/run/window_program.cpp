#include "core/run/window_program.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/run/game_run.h"
#include "core/run/kept_game.h"
#include "core/run/player_games.h"
#include "core/run/recorded_play.h"
#include "core/run/score_submit.h"
#include "platform/files/file_reader.h"
#include "platform/files/utf8_path.h"
#include "platform/replay/played_speed.h"
#include "platform/replay/quoted_text.h"
#include "platform/window/command_line.h"
#include "platform/window/setting_values.h"
#include "platform/window/start_failure.h"
#include "platform/window/warnings.h"
#include "weapons/weapon_label.h"

namespace kv {

namespace {

// Tells the player why the program failed as the machine does, a line each.
void tell_failure(const WindowMachine& machine, const std::vector<std::string>& lines) {
  if (!machine.tell_failure || lines.empty()) return;
  std::string text = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) text += "\n" + lines[i];
  machine.tell_failure(text);
}

// Says why the program fails, on standard error and as the machine tells it.
int fail(const WindowMachine& machine, const std::string& why, int status) {
  print_message(why);
  tell_failure(machine, {why});
  return status;
}

// What the program was asked to print, on standard output and as the machine shows it.
int say(const WindowMachine& machine, const std::string& text) {
  std::fputs(text.c_str(), stdout);
  if (machine.show_text) machine.show_text(text);
  return 0;
}

// The window shows the warnings while it is open, and no longer.
struct ShownUntilClosed {
  Warnings& warnings;
  ~ShownUntilClosed() { warnings.show_in(nullptr); }
};

// What the command line changed is remembered once the window is open. Every game
// played (not a replay) is recorded into the player's table of games as well.
int play(const CommandLine& command_line, const WindowMachine& machine) {
  Warnings warnings;
  const SettingsRead read = read_window_settings(machine.settings_file);
  if (!read.warning.empty()) warnings.warn(read.warning);
  for (const std::string& w : read.key_warnings) warnings.warn(w);
  for (const std::string& w : command_line.key_warnings) warnings.warn(w);
  const WindowSettings wanted = with_command_line(read.settings, command_line);
  // A replay runs at its own speed (--replay-speed); a game at the player's.
  const int speed =
      command_line.replay_path.empty() ? command_line.speed.value_or(wanted.speed) : kFullSpeed;
  RecordedPlay recorded;
  RecordedPlay::Files files{command_line.record_path, command_line.replay_path,
                            command_line.state_path, ""};
  if (speed != kFullSpeed) files.note = speed_note(speed);
  if (const std::string why = recorded.prepare(files); !why.empty()) return fail(machine, why, 2);
  KeptGame kept(command_line);
  // A file that could not be taken is left as it is: this run's settings go nowhere.
  RememberedSettings settings(read.warning.empty() ? machine.settings_file : "", wanted, warnings);
  try {
    const std::unique_ptr<WindowBackend> backend = machine.open(settings, command_line.mute);
    warnings.show_in([&backend](const std::string& text) { backend->show_warning(text); });
    const ShownUntilClosed shown{warnings};
    // Only a game that has its window is kept in the player's table.
    kept.start(recorded, files, warnings);
    // A scale too large for this desktop is said when the command line asks for it; a
    // remembered one is lowered quietly (it is kept as asked, for a larger desktop).
    if (const std::string why = backend->scale_lowered(); command_line.scale && !why.empty())
      warnings.warn(why);
    const bool missing = !read.found && read.warning.empty();
    if (missing || wanted != read.settings) settings.write();
    backend->set_run_keys(command_line.keys);
    if (command_line.replay_speed) backend->set_speed(*command_line.replay_speed);
    if (speed != kFullSpeed) backend->set_speed(speed / 100.0);
    if (!command_line.replay_path.empty())
      backend->mark_replay(command_line.replay_speed.value_or(1.0));
    RunHooks hooks;
    hooks.game_made = [&backend](Game& game) {
      backend->watch_weapon([&game] { return weapon_digit(game); });
    };
    hooks.tell = [&warnings](const std::string& note) { warnings.warn(note); };
    hooks.game_ended = [&kept](const Game& game) { kept.ended(game); };
    RunOutcome outcome = run_game(*backend, recorded, hooks);
    std::vector<std::string>& messages = outcome.messages;
    if (outcome.status == 0) kept.keep(outcome.reason, messages);
    if (!outcome.stopped_by.empty()) messages.push_back("the game stopped: " + outcome.stopped_by);
    int status = outcome.status;
    if (const std::string why = backend->machine_failure(); !why.empty()) {
      messages.push_back(why);
      if (status == 0) status = 1;
    }
    for (const std::string& m : messages) print_message(m);
    if (status != 0) tell_failure(machine, messages);
    return status;
  } catch (const WindowStartFailure& failure) {
    return fail(machine, failure.what(), 1);
  }
}

// The player's name on the board when --name does not give one: the login name.
std::string login_name() {
  for (const char* variable : {"USER", "LOGNAME", "USERNAME"})
    if (const char* name = std::getenv(variable); name && *name) return name;
  return "player";
}

// kestrav --submit: the last game kept goes to the board.
int submit_last_game(const CommandLine& command_line) {
  const PlayerGames table(player_games_folder());
  const FileRead read = read_file(table.last_recording(), kRecordingLimit);
  if (read.status == FileRead::Status::missing) {
    print_message("no game to send yet: play one first");
    return 1;
  }
  if (!read.ok()) {
    print_message("cannot read " + quoted_path(utf8_text(table.last_recording())) + ": " +
                  read_failure(read, kRecordingLimit));
    return 1;
  }
  const std::string name = command_line.name.empty() ? login_name() : command_line.name;
  const SubmitOutcome sent = submit_score(command_line.submit_url, name, read.bytes);
  if (sent.listed()) {
    std::printf("%s\n", sent.said.c_str());
    return 0;
  }
  print_message(sent.said);
  return 1;
}

}  // namespace

int window_program(const std::vector<std::string_view>& args, const WindowMachine& machine) {
  const CommandLine command_line = parse_command_line(args);
  switch (command_line.action) {
    case CommandLine::Action::help:
      return say(machine, command_line_help());
    case CommandLine::Action::version:
      return say(machine, std::string("kestrav ") + KESTRAV_VERSION + "\n");
    case CommandLine::Action::scores:
      return say(machine, player_games_listing(PlayerGames(player_games_folder())));
    case CommandLine::Action::submit:
      return submit_last_game(command_line);
    case CommandLine::Action::fail:
      return fail(machine, command_line.error + " (kestrav --help lists the options)", 2);
    case CommandLine::Action::play:
      break;
  }
  return play(command_line, machine);
}

}  // namespace kv
