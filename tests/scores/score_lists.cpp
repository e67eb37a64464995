/*
 * Fetches the board's score lists over HTTP and turns the answers into structs by searching the
 * text, without a JSON parser. It therefore depends on the layout the board writes: one space
 * after each colon, and each entry starting on its own line, indented by two spaces. Each object
 * is cut out of the body first and its fields are then looked up by name, so their order does not
 * matter. A missing field reads as empty text or 0.
 */
#include "tests/scores/score_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/headless_run.h"

namespace kv::test {

namespace {

// The JSON value of `"field": ` in `object`: a string's text (its escapes undone) or a
// number's digits.
std::string field(std::string_view object, std::string_view name) {
  const std::string key = "\"" + std::string(name) + "\": ";
  const auto at = object.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = object.substr(at + key.size());
  // Anything that is not a quoted string ends at the next comma or brace, so `12,` gives 12.
  if (rest.empty() || rest.front() != '"')
    return std::string(rest.substr(0, rest.find_first_of(",}")));
  std::string text;
  for (std::size_t i = 1; i < rest.size() && rest[i] != '"'; ++i) {
    if (rest[i] == '\\' && i + 1 < rest.size()) {
      ++i;
      if (rest[i] == 'u') {
        text +=
            static_cast<char>(std::strtol(std::string(rest.substr(i + 1, 4)).c_str(), nullptr, 16));
        i += 4;
        continue;
      }
    }
    text += rest[i];
  }
  return text;
}

long long number(std::string_view object, std::string_view name) {
  return std::atoll(field(object, name).c_str());
}

}  // namespace

Listed listed_entries(httplib::Client& client, const std::string& list, const std::string& query) {
  Listed listed;
  // `query` is added as it stands, so it has to begin with `&`.
  const auto got = client.Get("/api/scores?list=" + list + query);
  if (!got || got->status != 200) {
    ADD_FAILURE() << "GET /api/scores failed" << (got ? ": " + got->body : std::string());
    return listed;
  }
  const std::string& body = got->body;
  // Only the text ahead of the entries is searched, so nothing inside an entry can be taken for
  // the total.
  listed.total = number(body.substr(0, body.find("\"entries\"")), "total");
  for (auto at = body.find("\n  {"); at != std::string::npos;) {
    const auto next = body.find("\n  {", at + 1);
    // For the last entry `next` is npos, and substr() cuts the oversized length down to the end of
    // the body.
    const std::string_view object = std::string_view(body).substr(at, next - at);
    ListedEntry e;
    e.id = number(object, "id");
    e.name = field(object, "name");
    e.score = number(object, "score");
    e.level = number(object, "level");
    e.outcome = field(object, "outcome");
    e.frames = number(object, "frames");
    e.verified_by = field(object, "verified_by");
    e.note = field(object, "note");
    listed.entries.push_back(std::move(e));
    at = next;
  }
  return listed;
}

std::vector<ListedEntry> all_entries(httplib::Client& client, const std::string& list) {
  std::vector<ListedEntry> all;
  for (int page = 1;; ++page) {
    Listed listed = listed_entries(client, list, "&per_page=100&page=" + std::to_string(page));
    all.insert(all.end(), listed.entries.begin(), listed.entries.end());
    // With 250 entries this ends after page 3. The empty page is the way out when a request fails
    // or when the total is more than the pages hold.
    if (listed.entries.empty() || static_cast<long long>(all.size()) >= listed.total) break;
  }
  return all;
}

long long listed_total(httplib::Client& client) {
  long long total = 0;
  // A list that cannot be fetched adds 0 here, but listed_entries() has then already failed the
  // test.
  for (const char* list : {"board", "cheats", "slowed", "stale"})
    total += listed_entries(client, list).total;
  return total;
}

long long entry_id(std::string_view answer) {
  return number(answer, "id");
}

std::string quit_before_play() {
  HeadlessRun run;
  run.write("quit.keys", "1 n\n2 q\n");
  // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
  // function that returns a string.
  EXPECT_EQ(run.run({"--keys", "quit.keys", "--record", "game.rec"}), 0) << run.err();
  return run.read("game.rec");
}

}  // namespace kv::test
