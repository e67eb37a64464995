#pragma once

#include <string>
#include <string_view>

namespace kv {

// What sending a game to a score board came to: the board's HTTP status (0 when it was
// not reached) and a line for the player.
struct SubmitOutcome {
  int status = 0;
  std::string said;
  bool listed() const { return status == 200 || status == 201; }
};

// Sends `recording` under `name` to the board at `url` (http://HOST[:PORT][/PATH], the
// address its table is served at) with POST PATH/api/scores?name=NAME, and says what
// the board answered. Plain HTTP only; the board's own replay decides what is listed.
SubmitOutcome submit_score(std::string_view url, std::string_view name, std::string_view recording);

// `text` encoded for a URL's query: letters, digits and -._~ as they are, every other
// byte as %XX.
std::string query_encoded(std::string_view text);

}  // namespace kv
