/*
 * Turns the text of a key script or a recording into a KeyScript in one pass, line by line.
 * ScriptReader picks a reading method by the first word of a line, and that method takes its
 * fields off the front of a string_view one by one, so an empty rest means the line is used up.
 * Results gather in out_, and what is already there serves to refuse second lines and counts that
 * go backwards. Whatever cannot be used ends the reading with a KeyScriptError that carries the
 * current line number; no partial script is returned.
 */
#include "platform/replay/key_script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/clock/time_of_day.h"
#include "platform/cp437.h"
#include "platform/files/file_reader.h"
#include "platform/files/save_files.h"
#include "platform/replay/escaped_bytes.h"
#include "platform/replay/file_result_words.h"
#include "platform/replay/key_names.h"
#include "platform/replay/played_speed.h"
#include "platform/replay/quoted_text.h"

namespace kv {

// The version line is held against these three: an older format is still accepted, but the pause
// step and the cheat key must match exactly.
const RecordingVersion kThisBuild{4, KESTRAV_PAUSE_STEP_NS, KESTRAV_CHEAT_KEY};

namespace {

// Recordings from before the loads of save files were noted.
constexpr std::uint64_t kOldestFormat = 1;
// A save file's name: eight characters of the code page, each up to three bytes of
// UTF-8, and ".sav".
constexpr std::size_t kLongestLoadedName = 8 * 3 + 4;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// A carriage return is dropped only at the back, where a CRLF line end leaves it; one at the front
// stays and makes the field unreadable.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The first blank-separated word of `rest`, taken off it.
std::string_view take_word(std::string_view& rest) {
  // Without this trim, leading blanks would give an empty word. An empty result therefore means
  // that nothing was left on the line.
  rest = trim(rest);
  std::size_t gap = 0;
  while (gap < rest.size() && !is_blank(rest[gap])) ++gap;
  const std::string_view word = rest.substr(0, gap);
  // Trimmed again so that callers can test rest.empty() for the end of the line: "1.5  @7 left"
  // gives "1.5" and leaves "@7 left".
  rest = trim(rest.substr(gap));
  return word;
}

// Takes the whole text or nothing: "12x" stops at the x, so ptr is not end, and a number beyond 64
// bits sets ec. An unsigned from_chars accepts no sign and no leading blank either.
std::optional<std::uint64_t> parse_count(std::string_view text) {
  std::uint64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return v;
}

// False for an empty text, so a bare "@" does not pass as a read number.
bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The keys of one line's KEY field: one key, or (`text`) a text's bytes, a key each.
std::string line_keys(std::string_view field, int line, bool& typed_text) {
  typed_text = false;
  // A lone quote character is too short to be a text and goes on to key_value like any other
  // one-character key.
  if (field.size() > 1 && field.front() == '"') {
    // Searching from the back lets a text hold quotes: "say "hi"" types say "hi". Position 0 means
    // that only the opening quote was found.
    const auto close = field.rfind('"');
    if (close == 0)
      throw KeyScriptError(line, "text without its closing quote: " + quoted_text(field));
    if (close != field.size() - 1)
      throw KeyScriptError(line, "unexpected characters after the text's closing quote");
    const std::string_view text = field.substr(1, close - 1);
    if (text.empty()) throw KeyScriptError(line, "empty text \"\" types no key");
    std::string keys;
    keys.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
      // next_code_point moves `at` past the character, so its start is kept for quoting the
      // offending bytes in the error.
      const std::size_t start = at;
      const std::optional<char32_t> c = next_code_point(text, at);
      const std::optional<char> code = c ? cp437_code(*c) : std::nullopt;
      if (!code)
        throw KeyScriptError(line, "the text's " + quoted_text(text.substr(start, at - start)) +
                                       (c ? " is no character of the game's (code page 437)"
                                          : " is not UTF-8 text"));
      // Exactly one byte per character: ScriptedKey::count() takes the size of a text as its
      // number of keys.
      keys += *code;
    }
    typed_text = true;
    return keys;
  }
  // Each valid key word returns here; what follows only works out which error describes the field
  // best.
  if (auto key = key_value(field)) return std::move(*key);
  std::size_t at = 0;
  const std::optional<char32_t> c = next_code_point(field, at);
  if (!c) throw KeyScriptError(line, "the key " + quoted_text(field) + " is not UTF-8 text");
  // One code point that fills the field is a single character key_value did not take; anything
  // longer is reported as an unknown key word.
  if (at == field.size())
    throw KeyScriptError(
        line, "the key " + quoted_text(field) + " is no character of the game's (code page 437)");
  throw KeyScriptError(line, "unknown key " + quoted_text(field) +
                                 " (a character, \"text\", hex bytes such as 0x1b, or a name: "
                                 "left right up down space enter backspace escape tab kp8 kp2 "
                                 "home end pgup pgdn ins del f1..f10 f12 ctrl-a..ctrl-z)");
}

// Reads one script and is then spent, since read() moves the result out. The methods share the
// line number for their errors and the last key read for the order check.
class ScriptReader {
 public:
  KeyScript read(std::string_view script) {
    while (!script.empty()) {
      // Counted before blank and comment lines are passed over, so the numbers in errors match the
      // lines of the file.
      ++line_;
      const auto newline = script.find('\n');
      const std::string_view line = trim(script.substr(0, newline));
      // The last line may lack its newline; npos then takes all that remains, which ends the loop.
      script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);
      if (line.empty()) continue;
      if (line.front() == '#') {
        // A comment can still carry the speed the game was played at. If several do, the last one
        // counts.
        if (const std::optional<int> speed = noted_speed(line.substr(1))) out_.played_at = *speed;
        continue;
      }
      // Stands after the blank and comment checks, so both may still follow the end line.
      if (out_.end) throw error("nothing but comments may follow the end line");
      read_line(line);
    }
    out_.lines = line_;
    return std::move(out_);
  }

 private:
  KeyScriptError error(const std::string& what) const { return KeyScriptError(line_, what); }

  void read_line(std::string_view line) {
    std::string_view rest = line;
    const std::string_view first = take_word(rest);
    if (first == "version") return read_version(rest);
    if (first == "clock") return read_clock(rest);
    if (first == "made-by") return read_made_by(rest);
    if (first == "clock-skip") return read_skip(rest);
    if (first == "end") return read_end(rest);
    if (first == "loaded") return read_file_line(rest, Line::loaded);
    if (first == "not-loaded") return read_file_line(rest, Line::not_loaded);
    if (first == "saved") return read_file_line(rest, Line::saved);
    if (first == "not-saved") return read_file_line(rest, Line::not_saved);
    // Any other first word is taken for a time, so a misspelled line word is reported as a bad
    // time.
    read_key(first, rest);
  }

  void read_key(std::string_view time_field, std::string_view key_field) {
    const double time = seconds(time_field);
    if (key_field.empty()) throw error("a time without a key");
    std::optional<std::uint64_t> read;
    // A lone "@" is left alone as a key of its own, and so is "@" followed by anything but digits:
    // key_field changes only once a read number has been accepted.
    if (key_field.size() > 1 && key_field.front() == '@') {
      std::string_view rest = key_field;
      const std::string_view word = take_word(rest);
      if (all_digits(word.substr(1))) {
        const std::uint64_t n = count(word.substr(1), "key read");
        if (rest.empty()) throw error("key read " + std::string(word) + " without a key");
        if (n == 0) throw error("key reads are counted from 1");
        // Equal numbers pass, because several keys may go in before the same read: 7, 7, 9 is
        // fine, but an 8 after that is refused. Keys given by time alone neither check nor change
        // last_read_.
        if (n < last_read_)
          throw error("key read " + std::to_string(n) + " comes after key read " +
                      std::to_string(last_read_) + ": the reads of a run only go forward");
        read = last_read_ = n;
        key_field = rest;
      }
    }
    bool text = false;
    std::string keys = line_keys(key_field, line_, text);
    out_.keys.emplace_back(time, std::move(keys), read, text);
  }

  void read_version(std::string_view rest) {
    // Sets has_version at once, as the member itself is handed over.
    once(out_.has_version, "version");
    const std::string_view format = take_word(rest);
    const auto number = parse_count(format);
    if (!number) throw error("bad version " + quoted_text(format));
    if (*number < kOldestFormat || *number > static_cast<std::uint64_t>(kThisBuild.format))
      throw error("a recording of format version " + std::string(format) +
                  "; this game reads versions " + std::to_string(kOldestFormat) + " to " +
                  std::to_string(kThisBuild.format));
    out_.format = static_cast<int>(*number);
    bool step_given = false;
    bool cheat_given = false;
    // The settings may come in either order, and an unknown one is refused rather than passed
    // over.
    while (!rest.empty()) {
      const std::string_view setting = take_word(rest);
      if (setting.starts_with("pause-step-ns=")) {
        const auto step = parse_count(setting.substr(14));
        if (!step) throw error("bad setting " + quoted_text(setting));
        // A different step would change the pace of the run, so the recorded reads and waits would
        // no longer fall in the same places.
        if (static_cast<long long>(*step) != kThisBuild.pause_step_ns)
          throw error("recorded by a build whose busy-pause step is " + std::to_string(*step) +
                      " ns; this one's is " + std::to_string(kThisBuild.pause_step_ns) +
                      " ns, so it would not play the same");
        step_given = true;
      } else if (setting.starts_with("cheat-key=") && setting.size() == 11) {
        // The prefix is 10 characters long, so a size of 11 leaves exactly one character, at index
        // 10.
        if (setting[10] != kThisBuild.cheat_key)
          throw error("recorded by a build whose cheat key is " + quoted_text(setting.substr(10)) +
                      "; this one's is " + quoted_text(std::string(1, kThisBuild.cheat_key)));
        cheat_given = true;
      } else {
        throw error("unknown setting " + quoted_text(setting));
      }
    }
    if (!step_given || !cheat_given)
      throw error("the version line needs pause-step-ns= and cheat-key=");
  }

  void read_made_by(std::string_view rest) {
    // A copy is enough here: the line sets made_by to a text that is never empty, and that marks
    // it as seen.
    bool seen = !out_.made_by.empty();
    once(seen, "made-by");
    const std::string_view release = take_word(rest);
    const std::string_view revision = take_word(rest);
    // A word of 1 to 40 characters from this set. As blanks are not in it, the single space
    // joining the two words in made_by stays unambiguous.
    const auto plain = [](std::string_view w) {
      return !w.empty() && w.size() <= 40 &&
             w.find_first_not_of(
                 "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.+~-") ==
                 std::string_view::npos;
    };
    if (!plain(release) || !plain(revision) || !rest.empty())
      throw error("expected made-by RELEASE REVISION");
    out_.made_by = std::string(release) + " " + std::string(revision);
  }

  void read_clock(std::string_view rest) {
    // The filled optional is the lasting mark; once() only sets this local copy.
    bool seen = out_.start_time_of_day.has_value();
    once(seen, "clock");
    const auto t = parse_time_of_day(rest);
    if (!t) throw error("clock: expected HH:MM:SS.hh, got " + quoted_text(rest));
    out_.start_time_of_day = *t;
  }

  void read_skip(std::string_view rest) {
    ClockSkip skip;
    expect(take_word(rest), "wait", "clock-skip wait W to TIME");
    skip.wait = count(take_word(rest), "wait number");
    // Stricter than the order of the key reads: an equal wait is refused too, since one wait has
    // at most one skip. After wait 12 the next may be 13 at the earliest.
    if (!out_.skips.empty() && skip.wait <= out_.skips.back().wait)
      throw error("the clock skip at wait " + std::to_string(skip.wait) +
                  " comes after the one at wait " + std::to_string(out_.skips.back().wait) +
                  ": the waits of a run only go forward, one skip each");
    expect(take_word(rest), "to", "clock-skip wait W to TIME");
    skip.to_s = seconds(take_word(rest));
    if (!rest.empty()) throw error("unexpected " + quoted_text(rest) + " after the clock skip");
    out_.skips.push_back(skip);
  }

  // The values index kForms below, so both must keep the same order.
  enum class Line { loaded, not_loaded, saved, not_saved };

  // A line of a load or a save.
  void read_file_line(std::string_view rest, Line kind) {
    constexpr const char* kForms[] = {"loaded @READ \"NAME\" \"BYTES\"",
                                      "not-loaded @READ \"NAME\" WHY", "saved @READ \"NAME\"",
                                      "not-saved @READ \"NAME\" WHY"};
    const char* form = kForms[static_cast<int>(kind)];
    const bool save = kind == Line::saved || kind == Line::not_saved;
    // The format is 0 until a version line has been read, so has_version is asked first; otherwise
    // a script without one would be refused as too old.
    if (save && out_.has_version && out_.format < kFirstFormatWithSaves)
      throw error("a recording of format " + std::to_string(out_.format) +
                  " holds no saves (they came with format " +
                  std::to_string(kFirstFormatWithSaves) + ")");
    const std::string_view read = take_word(rest);
    if (!read.starts_with('@') || !all_digits(read.substr(1)))
      throw error(std::string("expected ") + form);
    RecordedFile file;
    file.read = count(read.substr(1), "key read");
    // The name and the bytes are quoted because they may hold blanks, which take_word would split
    // at.
    file.name = quoted(rest, "file name", form);
    if (kind == Line::loaded) file.bytes = quoted(rest, "file's bytes", form);
    const char* last = kind == Line::loaded ? "file's bytes" : "file name";
    // The other two kinds keep the status ok that RecordedFile starts with, so result() reports
    // them as successes.
    if (kind == Line::not_loaded || kind == Line::not_saved) {
      const std::string_view why = take_word(rest);
      const std::optional<SaveFileResult> result = file_result_of(why, save);
      if (!result)
        throw error("unknown reason " + quoted_text(why) +
                    " (missing, too-long, bad-name, folder, fifo, device, link, special, or "
                    "a system's: denied, no-space, read-only, ...)");
      file.status = result->status;
      file.type = result->type;
      file.error = result->error;
      last = "reason";
    }
    if (!rest.empty()) throw error("unexpected " + quoted_text(rest) + " after the " + last);
    // The limit is 8 * 3 + 4 = 28 bytes, counted in UTF-8 and not in characters.
    if (!plain_file_name(file.name) || file.name.size() > kLongestLoadedName)
      throw error("the file name " + quoted_text(file.name) + " is none a save can have");
    // Only a loaded line fills the bytes; for the other kinds they are empty and pass.
    if (file.bytes.size() > kSaveFileLimit.bytes)
      throw error("the loaded file is longer than a saved game can be");
    std::vector<RecordedFile>& files = save ? out_.saves : out_.loads;
    // Loads and saves are each kept in order on their own, and neither is compared with the other
    // or with the keys. Equal reads pass, as several files may be handled before one read.
    if (!files.empty() && file.read < files.back().read)
      throw error(std::string("the ") + (save ? "save" : "load") + " before key read " +
                  std::to_string(file.read) + " comes after the one before key read " +
                  std::to_string(files.back().read) + ": the reads of a run only go forward");
    files.push_back(std::move(file));
  }

  // One quoted text taken off the start of `rest`.
  std::string quoted(std::string_view& rest, const char* what, const char* form) const {
    // unescaped_bytes reports through `used` how much of the text it took, closing quote included,
    // so the next field starts right after it.
    std::size_t used = 0;
    std::optional<std::string> bytes = unescaped_bytes(rest, used);
    if (!bytes) throw error(std::string("bad ") + what + " (expected " + form + ")");
    rest = trim(rest.substr(used));
    return std::move(*bytes);
  }

  void read_end(std::string_view rest) {
    constexpr const char* kForm = "end TIME (by game|at read N|at wait W) frames F checksum C";
    RunEnd end;
    end.line = line_;
    end.time_s = seconds(take_word(rest));
    const std::string_view how = take_word(rest);
    // Both words are taken before either is checked, as "by game", "at read N" and "at wait W" all
    // start with two words. Only the last two bring a number; by game leaves it 0.
    const std::string_view what = take_word(rest);
    if (how == "by" && what == "game") {
      end.how = RunEnd::How::by_game;
    } else if (how == "at" && (what == "read" || what == "wait")) {
      end.how = what == "read" ? RunEnd::How::at_read : RunEnd::How::at_wait;
      end.number = count(take_word(rest), std::string(what) + " number");
    } else {
      throw error(std::string("expected ") + kForm);
    }
    expect(take_word(rest), "frames", kForm);
    end.frames = count(take_word(rest), "frame count");
    expect(take_word(rest), "checksum", kForm);
    const std::string_view sum = take_word(rest);
    const char* sum_end = sum.data() + sum.size();
    const auto [ptr, ec] = std::from_chars(sum.data(), sum_end, end.checksum, 16);
    // All 16 digits are required, leading zeros included, which also rules out a cut-off checksum.
    // Base 16 takes either letter case but no 0x in front.
    if (sum.size() != 16 || ec != std::errc{} || ptr != sum_end)
      throw error("bad checksum " + quoted_text(sum) + " (16 hex digits)");
    if (!rest.empty()) throw error("unexpected " + quoted_text(rest) + " after the checksum");
    // Stored only when the whole line was good. From here on read() refuses everything but blank
    // lines and comments.
    out_.end = end;
  }

  double seconds(std::string_view field) const {
    if (const auto t = parse_seconds(field)) return *t;
    throw error("bad time " + quoted_text(field) + " (seconds of the run, 0 to " +
                std::to_string(static_cast<int>(kLongestRunSeconds)) + ")");
  }

  // Digits are checked first to tell a malformed field from one that is too large. A number too
  // big for 64 bits leaves n empty and is reported as out of range, just like 86400000001, which
  // is one above kLargestCount.
  std::uint64_t count(std::string_view field, const std::string& what) const {
    if (!all_digits(field)) throw error("bad " + what + " " + quoted_text(field));
    const auto n = parse_count(field);
    if (!n || *n > kLargestCount)
      throw error(what + " " + std::string(field) + " is out of range (0 to " +
                  std::to_string(kLargestCount) + ")");
    return *n;
  }

  void expect(std::string_view word, std::string_view want, const char* form) const {
    if (word != want) throw error(std::string("expected ") + form);
  }

  // Throws if the line was seen before, else marks it as seen in the caller's variable.
  void once(bool& seen, const char* what) const {
    if (seen) throw error(std::string("a second ") + what + " line");
    seen = true;
  }

  KeyScript out_;
  int line_ = 0;
  std::uint64_t last_read_ = 0;  // of the last key given by its read
};

}  // namespace

// The character check keeps out blanks, "inf", "nan" and hex numbers, which strtod would accept. A
// sign passes only further in, as in "1e-3".
std::optional<double> parse_seconds(std::string_view text) {
  // Digits with a point and an exponent, no sign in front, read the same in every
  // locale and correctly rounded.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
      text.front() == '+' || text.front() == '-')
    return std::nullopt;
  double v = 0.0;
#if defined(__cpp_lib_to_chars)
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the text: "1.5.2" stops at the second point and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#else
  // The browser build's standard library has no from_chars for doubles; its C library's
  // strtod reads them the same in every locale.
  const std::string copy(text);
  // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
  char* end = nullptr;
  v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
#endif
  // Also catches what strtod returns for an overflow, which is infinite. The upper bound itself is
  // allowed: 86400 passes, 1e5 does not.
  if (!std::isfinite(v) || v < 0.0 || v > kLongestRunSeconds) return std::nullopt;
  return v;
}

// Each key keeps the time and read of its entry, so a text "ab" at 2.0 becomes a and then b, both
// at 2.0. The order of the script is kept.
std::vector<ScriptedKey> one_key_each(const std::vector<ScriptedKey>& keys) {
  std::vector<ScriptedKey> each;
  for (const ScriptedKey& k : keys)
    for (std::size_t i = 0; i < k.count(); ++i) each.emplace_back(k.time_s, k.key_at(i), k.read);
  return each;
}

KeyScript parse_key_script(std::string_view script) {
  // The byte order mark has to go first, or it would stick to the first word of the script and
  // spoil it.
  return ScriptReader().read(without_byte_order_mark(script));
}

}  // namespace kv
