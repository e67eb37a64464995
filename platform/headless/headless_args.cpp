/*
 * Turns the command line into a HeadlessArgs, or throws ArgsError with a message for the user at
 * the first thing wrong. A single loop splits each argument into an option and perhaps a value,
 * and small helpers check the value and store it. Options that exclude each other are compared
 * only after the loop, so the order in which they were typed does not matter.
 */
#include "platform/headless/headless_args.h"

#include "platform/replay/key_script.h"
#include "platform/replay/quoted_text.h"

namespace kv {

// Defaults and limits are plain text here, and the options are matched by hand in
// parse_headless_args: a change in one place has to be made in the other.
const char* const kHeadlessUsage =
    "usage: kestrav-headless [options]\n"
    "Runs KESTRAVONDEL! on the headless test machine (virtual clock, scripted keys).\n"
    "  --clock HH:MM:SS.hh   time of day at start; seeds the random numbers (12:00:00.00)\n"
    "  --keys FILE           key script: lines \"TIME KEY\", KEY a character, a name\n"
    "                        (left right up down space enter backspace escape kp8 kp2)\n"
    "                        or \"text\"; blank lines and lines starting with # ignored\n"
    "  --autopilot           a test pilot plays the whole game (with --keys: both type)\n"
    "  --replay FILE         replay a recording exactly (kestrav --record); says so when\n"
    "                        the game goes otherwise than recorded\n"
    "  --record FILE         record the run (keys, clock and end) for --replay\n"
    "  --snap TIME:FILE.png  screen as shown at the first presentation point at or after\n"
    "                        TIME (repeatable)\n"
    "  --until TIME          end the run at the first presentation point at or after TIME\n"
    "  --state FILE          write the game state as JSON when the run ends\n"
    "  --sound-log FILE      write every tone as \"start_s frequency_hz length_s\"\n"
    "  --save-dir DIR        the game's C:\\ drive (default: the game's own save folder)\n"
    "  --real-time           run on the real clock instead of the virtual one\n"
    "TIME is seconds of the run, up to a day. Without --until the run ends once the script\n"
    "has no keys left and the game has waited ten minutes since the last one; SIGINT,\n"
    "SIGTERM and SIGHUP end it as --until does. Exit status: 0 when the game ends or the run is\n"
    "ended, 1 when an output file cannot be written, 2 for a bad command line, key script\n"
    "or recording, 3 when a replay went otherwise than its recording.\n";

namespace {

// The option's name is passed in only for the message, as --until and --snap share this check.
double seconds_arg(std::string_view option, std::string_view value) {
  if (auto v = parse_seconds(value)) return *v;
  throw ArgsError(std::string(option) + ": bad time " + quoted_text(value) +
                  " (seconds of the run, 0 to " +
                  std::to_string(static_cast<int>(kLongestRunSeconds)) + ")");
}

Snapshot snapshot_arg(std::string_view value) {
  // The first colon ends the time, so the file name may hold more of them: "12.5:C:\a.png" gives
  // 12.5 and "C:\a.png". "12.5:" is refused for want of a name.
  const auto colon = value.find(':');
  if (colon == std::string_view::npos || colon + 1 == value.size())
    throw ArgsError("--snap: expected TIME:FILE.png, got " + quoted_text(value));
  return Snapshot{seconds_arg("--snap", value.substr(0, colon)),
                  std::string(value.substr(colon + 1))};
}

void set_once(std::string& field, std::string_view option, std::string_view value) {
  // An empty field means "not given yet". That is why an empty value is refused below: once
  // stored, it would let the same option through a second time.
  if (!field.empty()) throw ArgsError(std::string(option) + " given twice");
  if (value.empty()) throw ArgsError(std::string(option) + ": empty file name");
  field = value;
}

}  // namespace

HeadlessArgs parse_headless_args(const std::vector<std::string_view>& args) {
  HeadlessArgs out;
  bool clock_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view option = args[i];
    // Kept apart from an empty text, so that "--keys=" has a value, which set_once then refuses as
    // empty, while "--keys" takes the next argument.
    std::optional<std::string_view> inline_value;
    // Splits at the first "=", so "--record=a=b.json" names the file "a=b.json". Arguments without
    // the leading "--" stay whole.
    if (const auto eq = option.find('=');
        option.starts_with("--") && eq != std::string_view::npos) {
      inline_value = option.substr(eq + 1);
      option = option.substr(0, eq);
    }
    // Gives the value after "=" or else the next argument. The second way moves i on so that the
    // loop does not read the value as an option, and so a branch may call this only once.
    const auto value = [&]() -> std::string_view {
      if (inline_value) return *inline_value;
      if (i + 1 >= args.size()) throw ArgsError(std::string(option) + " needs a value");
      return args[++i];
    };
    // Switches call this so that "--real-time=no" is an error and does not turn the real clock on.
    const auto no_value = [&] {
      if (inline_value) throw ArgsError(std::string(option) + " takes no value");
    };

    if (option == "--clock") {
      if (clock_given) throw ArgsError("--clock given twice");
      // Held in a variable because the message below needs the text again, and a second value()
      // could take another argument.
      const std::string_view v = value();
      const auto t = parse_time_of_day(v);
      if (!t) throw ArgsError("--clock: expected HH:MM:SS.hh, got " + quoted_text(v));
      out.options.start_time_of_day = *t;
      // The flag also serves the check against --replay after the loop and is handed on in the
      // result.
      clock_given = true;
    } else if (option == "--keys") {
      set_once(out.keys_path, option, value());
    } else if (option == "--replay") {
      set_once(out.replay_path, option, value());
    } else if (option == "--record") {
      set_once(out.record_path, option, value());
    } else if (option == "--snap") {
      // Not limited to one use: each --snap adds a picture, in the order typed.
      out.options.snapshots.push_back(snapshot_arg(value()));
    } else if (option == "--until") {
      if (out.options.until_s) throw ArgsError("--until given twice");
      out.options.until_s = seconds_arg(option, value());
    } else if (option == "--state") {
      set_once(out.state_path, option, value());
    } else if (option == "--sound-log") {
      set_once(out.sound_log_path, option, value());
    } else if (option == "--save-dir") {
      set_once(out.options.save_dir, option, value());
    } else if (option == "--real-time") {
      no_value();
      out.options.real_time = true;
    } else if (option == "--autopilot") {
      no_value();
      out.autopilot = true;
    } else if (option == "--help" || option == "-h") {
      no_value();
      // Parsing goes on after --help, so a mistake elsewhere on the line still throws.
      out.help = true;
    } else {
      // Quotes the argument as typed, with any "=value" part that was cut from option.
      throw ArgsError("unknown argument " + quoted_text(args[i]));
    }
  }
  // A recording brings its own keys and clock, so a second source for either is refused rather
  // than silently ignored.
  if (!out.replay_path.empty() && !out.keys_path.empty())
    throw ArgsError("--replay and --keys cannot go together: a recording has its own keys");
  if (!out.replay_path.empty() && clock_given)
    throw ArgsError("--replay and --clock cannot go together: a recording has its own clock");
  out.clock_given = clock_given;
  return out;
}

}  // namespace kv
