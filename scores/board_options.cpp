/*
 * Turns the command line's words into a BoardOptions, or into one line saying what is wrong with
 * them. The parser walks the words once, takes each value from after an equals sign or from the
 * next word, and hands numbers and the listening address to two checkers that write to the options
 * only when the whole text is valid. The first problem ends the walk with error set, so a caller
 * must look at error before using the options, which may be half filled.
 */
#include "scores/board_options.h"

#include <charconv>

namespace kv {

const char* const kBoardUsage =
    "usage: kestrav-scores [options]\n"
    "The KESTRAVONDEL! score board: takes recordings of games over HTTP, replays each one\n"
    "with the game's own code and lists what the replay showed.\n"
    "  --listen HOST:PORT      where to take requests (127.0.0.1:8620); port 0 takes any\n"
    "                          free one and says which\n"
    "  --database DB           an SQLite file, or postgresql://... for a PostgreSQL server\n"
    "                          (default: scores.db in $XDG_DATA_HOME/kestrav-scores)\n"
    "  --page DIR              the browser build's files (kestrav.html ...), served beside\n"
    "                          the table so that its Watch links play in the game's page\n"
    "  --rate-limit N          submissions a minute from one address (30)\n"
    "  --largest-recording N   bytes a recording may have (4194304)\n"
    "  --replay-seconds N      processor seconds one replay may take (20)\n"
    "  --replay-megabytes N    memory one replay may take (512)\n"
    "  --verifiers N           replays at once (one per processor)\n"
    "  --help, --version\n";

namespace {

// Reads into a local first, so a refused value leaves the old one in place. from_chars stops at
// the first character it can't use, hence the test of ptr: "20x" stops at the x and is refused.
template <class T>
bool positive(std::string_view text, T& out) {
  T v{};
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size() || v <= 0) return false;
  out = v;
  return true;
}

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:80" gives host ::1,
// without its brackets, and port 80. ":80" lacks a host, "localhost:" lacks a port and 70000 is
// too large, so all three are refused.
bool listen_address(std::string_view text, BoardOptions& o) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = text.substr(0, colon);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string_view port = text.substr(colon + 1);
  int p = 0;
  const auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), p);
  if (port.empty() || ec != std::errc{} || ptr != port.data() + port.size() || p < 0 || p > 65535)
    return false;
  o.host = host;
  o.port = p;
  return true;
}

}  // namespace

BoardArgs parse_board_args(const std::vector<std::string_view>& args) {
  BoardArgs out;
  BoardOptions& o = out.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> value;
    // Only the first equals sign splits, so a value may hold more of them: "--database=a=b" gives
    // a=b.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    if (!arg.starts_with("--")) {
      out.error = "unexpected argument " + std::string(arg);
      return out;
    }
    if (arg == "--help" || arg == "--version") {
      (arg == "--help" ? o.help : o.version) = true;
      continue;
    }
    // The next word is taken as it stands, and i moves past it so that the loop doesn't read it as
    // an option. The option's name is looked up only afterwards.
    if (!value) {
      if (i + 1 == args.size()) {
        out.error = std::string(arg) + " needs a value";
        return out;
      }
      value = args[++i];
    }
    bool ok = true;
    if (arg == "--listen") {
      ok = listen_address(*value, o);
    } else if (arg == "--database") {
      o.database = *value;
      // An empty name is refused because in BoardOptions it already means that none was given.
      ok = !o.database.empty();
    } else if (arg == "--page") {
      o.page_dir = *value;
      ok = !o.page_dir.empty();
    } else if (arg == "--rate-limit") {
      ok = positive(*value, o.rate_per_minute);
    } else if (arg == "--largest-recording") {
      ok = positive(*value, o.largest_recording);
    } else if (arg == "--replay-seconds") {
      ok = positive(*value, o.limits.seconds);
    } else if (arg == "--replay-megabytes") {
      ok = positive(*value, o.limits.megabytes);
    } else if (arg == "--verifiers") {
      ok = positive(*value, o.verifiers);
    } else {
      out.error = "unknown option " + std::string(arg);
      return out;
    }
    if (!ok) {
      out.error = "bad value " + std::string(*value) + " for " + std::string(arg);
      return out;
    }
  }
  return out;
}

}  // namespace kv
