// kestrav-headless: the game on the headless test machine, for tests and replays. Its own
// part of the program: the command line, the key script, the outputs checked before the
// run (each one that cannot be written is left out, the rest still made), the stop
// signals, the test pilot, the snapshots and the sound log; the game itself is run as
// every program runs it (core/run/game_run.h).
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/run/game_run.h"
#include "core/run/recorded_play.h"
#include "platform/files/file_replacement.h"
#include "platform/files/output_clash.h"
#include "platform/headless/headless_args.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/sound_log.h"
#include "platform/headless/stop_signals.h"
#include "platform/replay/key_script.h"
#include "platform/replay/key_script_file.h"
#include "platform/replay/quoted_text.h"
#include "tools/pilot/test_pilot.h"

namespace {

constexpr int kOutputFailed = 1;
constexpr int kBadInput = 2;
constexpr int kReplayDiverged = 3;
// Without --until, how long the game may wait after the script's last key.
constexpr double kIdleEnd = 600.0;

void complain(const std::string& message) {
  std::fprintf(stderr, "kestrav-headless: %s\n", message.c_str());
}

// The command line with its key script or recording read; nothing (after saying why)
// when any of them is bad.
std::optional<kv::HeadlessArgs> read_command_line(int argc, char** argv) {
  kv::HeadlessArgs args;
  try {
    args = kv::parse_headless_args(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const kv::ArgsError& e) {
    complain(std::string(e.what()) + " (try kestrav-headless --help)");
    return std::nullopt;
  }
  const bool replay = !args.replay_path.empty();
  const std::string& path = replay ? args.replay_path : args.keys_path;
  if (path.empty() || args.help) return args;
  kv::KeyScript script;
  if (const std::string why = kv::read_key_script_file(path, replay, script); !why.empty()) {
    complain(why);
    return std::nullopt;
  }
  kv::HeadlessOptions& o = args.options;
  if (script.start_time_of_day && !args.clock_given)
    o.start_time_of_day = *script.start_time_of_day;
  if (replay) {
    args.recording = std::move(script);
    return args;
  }
  o.keys = std::move(script.keys);
  o.clock_skips = std::move(script.skips);
  return args;
}

// Two of the run's files that are one, the later write destroying the other: "" or
// one line naming both.
std::string clashing_files(const kv::HeadlessArgs& args) {
  std::vector<kv::NamedFile> files = {{"--keys", args.keys_path, false},
                                      {"--replay", args.replay_path, false},
                                      {"--record", args.record_path},
                                      {"--state", args.state_path},
                                      {"--sound-log", args.sound_log_path}};
  for (const kv::Snapshot& snap : args.options.snapshots)
    files.push_back({"--snap", snap.png_path});
  return kv::clashing_files(files);
}

// Every output the run will write, checked before it starts; those that cannot be
// written are reported with the reason and left out. False when any was.
bool check_outputs(kv::HeadlessArgs& args) {
  bool ok = true;
  const auto check = [&ok](const char* option, std::string& path) {
    if (path.empty()) return;
    if (const std::string why = kv::check_writable(path); !why.empty()) {
      complain(std::string(option) + " " + kv::quoted_path(path) + ": cannot write there: " + why);
      path.clear();
      ok = false;
    }
  };
  check("--state", args.state_path);
  check("--sound-log", args.sound_log_path);
  check("--record", args.record_path);
  std::vector<kv::Snapshot>& snaps = args.options.snapshots;
  for (kv::Snapshot& snap : snaps) check("--snap", snap.png_path);
  std::erase_if(snaps, [](const kv::Snapshot& s) { return s.png_path.empty(); });
  return ok;
}

bool write_output(const std::string& path, const std::string& text) {
  if (path.empty()) return true;
  const std::string why = kv::write_whole_file(path, text);
  if (why.empty()) return true;
  complain("cannot write " + kv::quoted_path(path) + ": " + why);
  return false;
}

// What the runner says about a run the machine ended, if anything.
void note_ending(kv::HeadlessEnding ending, double now) {
  char at[48];
  std::snprintf(at, sizeof at, " at %.2f s of the run", now);
  if (ending == kv::HeadlessEnding::idle)
    complain("the game waited ten minutes after the script's last key; the run ends" +
             std::string(at));
  if (ending == kv::HeadlessEnding::signal)
    complain(std::string(kv::stop_signal_name(*kv::stop_signal_flag())) + " ended the run" + at);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<kv::HeadlessArgs> read = read_command_line(argc, argv);
  if (!read) return kBadInput;
  kv::HeadlessArgs& args = *read;
  if (args.help) {
    std::fputs(kv::kHeadlessUsage, stdout);
    return 0;
  }
  if (const std::string why = clashing_files(args); !why.empty()) {
    complain(why);
    return kBadInput;
  }
  bool ok = check_outputs(args);

  kv::catch_stop_signals();
  args.options.stop_signal = kv::stop_signal_flag();
  kv::RecordedPlay recorded;
  recorded.prepare({args.record_path, args.replay_path, args.state_path, ""},
                   std::move(args.recording));
  recorded.name_save_dir(!args.options.save_dir.empty());
  // A replay ends where its recording did, or as having gone otherwise once its game
  // runs on past that moment; the idle end is a scripted run's.
  if (!args.options.until_s) {
    if (const std::optional<double> by = recorded.replay_ends_by())
      args.options.until_s = by;
    else
      args.options.idle_end_s = kIdleEnd;
  }
  args.options.keep_sound_log = !args.sound_log_path.empty();
  kv::HeadlessBackend backend(args.options);

  std::optional<kv::TestPilot> pilot;
  kv::RunHooks hooks;
  hooks.game_made = [&](kv::Game& game) {
    if (!args.autopilot) return;
    backend.set_key_source(&pilot.emplace(game));
  };
  hooks.tell = complain;
  hooks.game_ended = [&](const kv::Game& game) {
    backend.finish(game.p.screen);
    for (const std::string& error : backend.snapshot_errors()) {
      complain(error);
      ok = false;
    }
    note_ending(backend.ending(), game.p.timing.now());
    ok = write_output(args.sound_log_path, kv::sound_log_text(backend.sound_log())) && ok;
  };
  const kv::RunOutcome outcome = kv::run_game(backend, recorded, hooks);
  if (!outcome.stopped_by.empty()) complain("the run stopped: " + outcome.stopped_by);
  for (const std::string& message : outcome.messages) complain(message);
  if (outcome.status == kReplayDiverged) return kReplayDiverged;
  return ok && outcome.status == 0 ? 0 : kOutputFailed;
}
