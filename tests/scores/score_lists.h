#pragma once

#include <httplib.h>

#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

// An entry of GET /api/scores, the fields the tests look at.
struct ListedEntry {
  long long id = 0;
  std::string name;
  long long score = 0;
  long long level = 0;
  std::string outcome;
  long long frames = 0;
  std::string verified_by;
  std::string note;
};

struct Listed {
  long long total = 0;
  std::vector<ListedEntry> entries;
};

// The first page (`query` added) of the list `list`; a failed request fails the test.
Listed listed_entries(httplib::Client& client, const std::string& list,
                      const std::string& query = "");
// Every entry of `list`, page by page.
std::vector<ListedEntry> all_entries(httplib::Client& client, const std::string& list);
// How many entries all the lists hold together.
long long listed_total(httplib::Client& client);
// The entry's id in a POST's answer (0 when there is none).
long long entry_id(std::string_view answer);
// A recording of a game quit before it was played (during the title).
std::string quit_before_play();

}  // namespace kv::test
