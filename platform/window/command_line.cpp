/*
 * Turns the arguments into a CommandLine by way of one table, kOptions, which also supplies the
 * help text. The parser walks the arguments once from left to right, finds the option's row,
 * settles its value and calls the row's setter. Checks of one option against another wait until
 * the walk is over, so the order of options does not matter to them. The first fault ends the
 * parse, and its result carries nothing but the failure and its reason.
 */
#include "platform/window/command_line.h"

#include <algorithm>
#include <optional>

#include "platform/replay/key_script.h"
#include "platform/replay/quoted_text.h"
#include "platform/window/setting_values.h"

namespace kv {

namespace {

// Both ends are allowed. The help line and the refusal in the replay-speed row spell these numbers
// out, so they change together.
constexpr double kSlowestReplay = 0.1;
constexpr double kFastestReplay = 16.0;

// Shared by the options that take a file. An empty name, as in "--record=", is refused because an
// empty path elsewhere means that the option was not given.
std::optional<std::string> file_name(std::string& field, std::string_view option,
                                     std::string_view value) {
  if (value.empty()) return std::string(option) + ": empty file name";
  field = value;
  return std::nullopt;
}

// One option: its name, the name of its value (empty when it takes none), its line of
// help, and what it sets. `set` returns what was wrong with the value, or nothing.
struct Option {
  std::string_view name;
  // Also tells the parser whether to look for a value, so it must not be empty for an option that
  // needs one.
  std::string_view value_name;
  std::string_view help;
  // A plain function pointer: the setters capture nothing and reach the result only through their
  // first argument.
  std::optional<std::string> (*set)(CommandLine&, std::string_view value);
};

// A new row is enough to have an option both parsed and listed, in this order. The rows that set
// an action overwrite each other, so "--help --version" shows the version.
const Option kOptions[] = {
    {"help", "", "show this help and end",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.action = CommandLine::Action::help;
       return std::nullopt;
     }},
    {"version", "", "show the game's version and end",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.action = CommandLine::Action::version;
       return std::nullopt;
     }},
    {"scores", "", "list your best games played here and end",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.action = CommandLine::Action::scores;
       return std::nullopt;
     }},
    {"submit", "URL", "send your last game to the score board at URL (http://...) and end",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       c.action = CommandLine::Action::submit;
       c.submit_url = v;
       if (v.empty()) return std::string("--submit needs the board's address");
       return std::nullopt;
     }},
    {"name", "NAME", "your name on the score board (--submit; your login name if not given)",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       c.name = v;
       // Refused here, since the check after the parse takes an empty name for one not given.
       if (v.empty()) return std::string("--name: an empty name");
       return std::nullopt;
     }},
    {"fullscreen", "", "play on the full screen (remembered)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.fullscreen = true;
       return std::nullopt;
     }},
    {"window", "", "play in a window (remembered)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       // Shares its field with --fullscreen, so the later of the two wins; the other opposite
       // pairs work the same way.
       c.fullscreen = false;
       return std::nullopt;
     }},
    {"whole-multiples", "", "the game's pixels at whole multiples only, black around (remembered)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.whole_multiples = true;
       return std::nullopt;
     }},
    {"smooth", "", "the picture fitted to the window, smoothed (the default; remembered)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.whole_multiples = false;
       return std::nullopt;
     }},
    {"fewer-flashes", "", "the picture flashes at most three times a second (remembered)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.fewer_flashes = true;
       return std::nullopt;
     }},
    {"all-flashes", "", "the picture as the game draws it (the default; remembered)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.fewer_flashes = false;
       return std::nullopt;
     }},
    {"scale", "N", "the window N times 640x480, N from 1 to 8 (remembered)",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       c.scale = whole_number(v, 1, kLargestScale);
       if (!c.scale)
         return "--scale takes a whole number from 1 to " + std::to_string(kLargestScale) +
                ", not " + quoted_text(v);
       return std::nullopt;
     }},
    {"volume", "N", "sound volume from 0 to 100 (remembered)",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       c.volume = whole_number(v, 0, kLoudest);
       if (!c.volume) return "--volume takes a whole number from 0 to 100, not " + quoted_text(v);
       return std::nullopt;
     }},
    {"mute", "", "start with the sound off (F9 turns it on)",
     [](CommandLine& c, std::string_view) -> std::optional<std::string> {
       c.mute = true;
       return std::nullopt;
     }},
    {"speed", "N", "play at N percent of the game's speed, 50 to 100 (silent below 100)",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       c.speed = whole_number(v, kSlowest, kFullSpeed);
       if (!c.speed) return "--speed takes a whole number from 50 to 100, not " + quoted_text(v);
       return std::nullopt;
     }},
    {"key", "KEY=GAME", "KEY gives the game GAME this run, e.g. --key x=space (repeatable)",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       const std::optional<KeyRule> rule = rule_of(v, false);
       const std::string fault = rule ? rule_fault(*rule) : "not KEY=GAME";
       // No rule always means a fault text, so the rule is there whenever it is read. Either way
       // the setter reports success, and the parse goes on.
       if (fault.empty())
         c.keys.push_back(*rule);
       else
         c.key_warnings.push_back("--key " + quoted_text(v) + ": " + fault + " (left out)");
       return std::nullopt;
     }},
    {"record", "FILE", "record the game into FILE, for --replay",
     [](CommandLine& c, std::string_view v) { return file_name(c.record_path, "--record", v); }},
    {"replay", "FILE", "show the game recorded in FILE (Escape stops it)",
     [](CommandLine& c, std::string_view v) { return file_name(c.replay_path, "--replay", v); }},
    {"replay-speed", "X", "show the replay X times as fast, 0.1 to 16 (silent but at 1)",
     [](CommandLine& c, std::string_view v) -> std::optional<std::string> {
       // A speed is a decimal number like a time of the run.
       c.replay_speed = parse_seconds(v);
       // The test for no number comes first, as the comparisons read the value.
       if (!c.replay_speed || *c.replay_speed < kSlowestReplay || *c.replay_speed > kFastestReplay)
         return "--replay-speed takes a number from 0.1 to 16, not " + quoted_text(v);
       return std::nullopt;
     }},
    {"state", "FILE", "write the game's state as JSON into FILE when it ends",
     [](CommandLine& c, std::string_view v) { return file_name(c.state_path, "--state", v); }},
};

// Names must match in full: "--vol" does not find "volume". The pointer leads into the constant
// table and stays valid.
const Option* find_option(std::string_view name) {
  for (const Option& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

// Starts from a fresh CommandLine, so settings taken before the fault are dropped.
CommandLine failed(std::string why) {
  CommandLine c;
  c.action = CommandLine::Action::fail;
  c.error = std::move(why);
  return c;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string_view>& args) {
  CommandLine c;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_ended || !arg.starts_with("--")) {
      // The only short option. After "--" it is refused like any other argument, as the game takes
      // no plain ones.
      if (!options_ended && arg == "-h") {
        c.action = CommandLine::Action::help;
        continue;
      }
      return failed("unexpected argument " + quoted_text(arg));
    }
    // Caught before the name is cut out, which would be empty and so unknown.
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const std::string_view body = arg.substr(2);
    const std::size_t equals = body.find('=');
    // Only the first "=" splits: "--key=x=space" gives the name "key" and the value "x=space".
    // With no "=", the count is npos and the whole body is the name.
    const std::string_view name = body.substr(0, equals);
    const Option* option = find_option(name);
    if (!option) return failed("unknown option " + quoted_text("--" + std::string(name)));
    std::string_view value;
    if (option->value_name.empty()) {
      // An "=" with nothing after it, as in "--mute=", is refused too.
      if (equals != std::string_view::npos)
        return failed("--" + std::string(name) + " takes no value");
    } else if (equals != std::string_view::npos) {
      value = body.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, so "--record --mute" records into a file
      // named "--mute". Moving i on keeps the loop from reading it again as an option.
      value = args[++i];
    } else {
      return failed("--" + std::string(name) + " needs a value");
    }
    if (std::optional<std::string> why = option->set(c, value)) return failed(std::move(*why));
  }
  // Here rather than in the setter, so that --replay-speed may come before --replay.
  if (c.replay_speed && c.replay_path.empty()) return failed("--replay-speed needs --replay");
  // Looks at the last action set: "--submit URL --name NAME --help" fails, because help has
  // replaced submit.
  if (!c.name.empty() && c.action != CommandLine::Action::submit)
    return failed("--name needs --submit");
  if (c.speed && !c.replay_path.empty())
    return failed("--speed is for playing: a replay's is --replay-speed");
  if (!c.replay_path.empty() && !c.record_path.empty())
    return failed("--record and --replay cannot go together");
  return c;
}

std::string command_line_help() {
  std::string text =
      "Usage: kestrav [OPTION]...\n"
      "KESTRAVONDEL!, an arcade shooter in the style of the VGA era.\n\n";
  for (const Option& o : kOptions) {
    std::string left = "  --" + std::string(o.name);
    if (!o.value_name.empty()) left += " " + std::string(o.value_name);
    // Pads the left column to 18 characters but keeps at least two spaces after a long entry. "
    // --mute" has 8 and grows to 18; "  --whole-multiples" has 19 and grows to 21, so its help
    // starts further right. The larger of the two sizes also keeps resize from cutting text off.
    left.resize(std::max<std::size_t>(left.size() + 2, 18), ' ');
    text += left + std::string(o.help) + "\n";
  }
  // These keys are not options and have no rows in the table, so this text is kept by hand.
  text +=
      "\nIn the game: Pause or F10 pauses (and K then shows your keys, to change them),\n"
      "F9 turns the sound off and on, F12 saves a screenshot, F11 or Alt+Enter switches\n"
      "between the window and the full screen.\n";
  return text;
}

}  // namespace kv
