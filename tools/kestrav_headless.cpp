// kestrav-headless: the game on the headless test machine, for tests and replays.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/start_up.h"
#include "core/state_checksum.h"
#include "core/state_dump.h"
#include "platform/files/file_replacement.h"
#include "platform/headless/headless_args.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/sound_log.h"
#include "platform/program_end.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/key_script.h"
#include "platform/replay/key_script_file.h"
#include "platform/replay/quoted_text.h"
#include "platform/stop_signals.h"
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
  o.keys = std::move(script.keys);
  o.clock_skips = std::move(script.skips);
  if (replay) {
    o.recorded_end = script.end;
    args.recording = std::move(script);
  }
  return args;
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

// Compares the replay's end with its recording's; false (after saying how) when they
// differ.
bool replay_matches(const kv::HeadlessArgs& args, const kv::HeadlessBackend& backend,
                    const kv::Game& game) {
  const kv::RunEnd& recorded = *args.options.recorded_end;
  const kv::HeadlessEnding ending = backend.ending();
  if (ending == kv::HeadlessEnding::until || ending == kv::HeadlessEnding::signal) {
    complain("the replay was stopped before the end of its recording");
    return true;
  }
  const kv::RunEnd replayed =
      kv::run_end_at(game.p.keys.position(), ending == kv::HeadlessEnding::by_game,
                     game.p.timing.now(), game.frames, kv::state_checksum(game));
  const std::string difference = kv::replay_difference(recorded, replayed);
  if (difference.empty()) return true;
  complain(args.replay_path + ": line " + std::to_string(recorded.line) +
           ": the replay went otherwise than its recording: " + difference);
  return false;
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
  bool ok = check_outputs(args);

  kv::catch_stop_signals();
  args.options.stop_signal = kv::stop_signal_flag();
  if (!args.options.until_s) args.options.idle_end_s = kIdleEnd;
  args.options.keep_sound_log = !args.sound_log_path.empty();
  const double start_time_of_day = args.options.start_time_of_day;
  kv::HeadlessBackend backend(args.options);
  std::unique_ptr<kv::KeyRecorder> recorder;
  if (!args.record_path.empty()) {
    recorder = std::make_unique<kv::KeyRecorder>(args.record_path, start_time_of_day);
    backend.set_recorder(recorder.get());
  }
  kv::Platform platform(backend);
  if (const std::string note =
          kv::prepare_saves(platform.saves, args.recording ? &*args.recording : nullptr,
                            recorder.get(), !args.options.save_dir.empty());
      !note.empty())
    complain(note);
  kv::Game game(platform);
  kv::TestPilot pilot(game);
  if (args.autopilot) backend.set_key_source(&pilot);
  try {
    kv::run_program(game);
  } catch (const kv::ProgramEnd&) {
  } catch (const std::exception& e) {
    complain(std::string("the run stopped: ") + e.what());
    ok = false;
  }

  backend.finish(platform.screen);
  for (const std::string& error : backend.snapshot_errors()) {
    complain(error);
    ok = false;
  }
  note_ending(backend.ending(), platform.timing.now());
  ok = write_output(args.state_path, kv::state_json(game)) && ok;
  ok = write_output(args.sound_log_path, kv::sound_log_text(backend.sound_log())) && ok;
  if (recorder) {
    const std::string why = recorder->finish(
        kv::run_end_at(platform.keys.position(), backend.ending() == kv::HeadlessEnding::by_game,
                       platform.timing.now(), game.frames, kv::state_checksum(game)));
    if (!why.empty()) {
      complain("cannot write " + kv::quoted_path(args.record_path) + ": " + why);
      ok = false;
    }
  }
  if (args.options.recorded_end && !replay_matches(args, backend, game)) return kReplayDiverged;
  return ok ? 0 : kOutputFailed;
}
