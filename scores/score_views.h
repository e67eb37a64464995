#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scores/score_store.h"

namespace kv {

// One page of a list, as the board shows it.
struct ScorePage {
  ScoreList list = ScoreList::board;
  long long page = 1;  // counted from 1
  long long per_page = 50;
  long long total = 0;  // entries in the whole list
  std::vector<ScoreEntry> entries;
};

// The word the API names a list by ("board", "cheats", "stale"), and back.
const char* list_word(ScoreList list);
std::optional<ScoreList> list_named(std::string_view word);

// Where the board serves an entry's recording ("score-12.rec", beside the page's
// files) and the page that plays it ("kestrav.html?watch=score-12.rec").
std::string recording_name(long long id);
std::string watch_link(long long id);

// `text` as a JSON string, quotes included; UTF-8 passes as it is.
std::string json_string(std::string_view text);
// An entry as a JSON object; `rank` 0 leaves the rank out.
std::string entry_json(const ScoreEntry& entry, long long rank);
// A page of a list as the API answers it.
std::string page_json(const ScorePage& page);
// `text` with &, <, >, " and ' written as HTML's references.
std::string html_escaped(std::string_view text);
// The board's own page: a table of each list's first page, the board's page `page`.
std::string board_html(const std::vector<ScorePage>& pages);

}  // namespace kv
