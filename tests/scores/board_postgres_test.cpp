// The score board on a PostgreSQL server the test starts itself, two boards sharing it.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "tests/scores/board_process.h"
#include "tests/scores/postgres_server.h"
#include "tests/scores/score_lists.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

TEST(ScoreBoardOnPostgres, TwoBoardsShareTheirEntriesAndRefuseWhatDoesNotReplay) {
  if (!PostgresServer::installed()) GTEST_SKIP() << "PostgreSQL is not installed";
  PostgresServer server;
  ASSERT_TRUE(server.running());
  TempFolder data;
  // Each board has a data folder of its own, so the database is all they share.
  BoardProcess one(data.path() / "one", {"--database", server.url()});
  BoardProcess two(data.path() / "two", {"--database", server.url()});
  httplib::Client to_one = one.client();
  httplib::Client to_two = two.client();
  const WonGame& won = won_game();
  const auto sent = submit(to_one, "<b>x</b>", won.recording);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 201) << sent->body;
  std::string edited = won.recording;
  // The last `frames ` gets a 1 put before its count, so 123 would become 1123. The recording then
  // claims a length its replay does not reach.
  edited.replace(edited.rfind("frames "), 7, "frames 1");
  const auto refused = submit(to_two, "Ace", edited);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 422) << refused->body;
  // The same game sent to the other board is the entry the first one made.
  const auto again = submit(to_two, "Ace", won.recording);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200) << again->body;

  const Listed listed = listed_entries(to_two, "board");
  // One entry shows that neither the refused recording nor the repeated one added a row.
  ASSERT_EQ(listed.entries.size(), 1u);
  // The expected score comes from the state dump of a local replay, so it is checked against the
  // game and not against the board's own answer.
  EXPECT_EQ(listed.entries[0].score,
            static_cast<long long>(*state_number(won.replayed_state, "score")));
  const auto table = to_two.Get("/");
  ASSERT_TRUE(table);
  EXPECT_NE(table->body.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
}

TEST(ScoreBoardOnPostgres, ClientsOfTwoBoardsAtOnceLoseAndDoubleNothingAcrossAKill) {
  if (!PostgresServer::installed()) GTEST_SKIP() << "PostgreSQL is not installed";
  PostgresServer server;
  ASSERT_TRUE(server.running());
  std::vector<std::string> recordings;
  // The clocks run from 10:00:20.00 to 10:00:20.79, which makes 80 different games.
  for (int i = 0; i < 80; ++i) recordings.push_back(quit_recording(2000 + i));
  TempFolder data;
  // The 80 games sent twice make 160 requests from one address, which a low limit would turn away.
  const std::vector<std::string> args = {"--database", server.url(), "--rate-limit", "100000"};
  BoardProcess two(data.path() / "two", args);
  std::set<long long> accepted;
  {
    BoardProcess one(data.path() / "one", args);
    std::mutex mutex;
    std::atomic<int> next = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c)
      clients.emplace_back([&, c] {
        httplib::Client client = (c % 2 ? two : one).client();
        // The atomic counter gives each index to one thread only; a thread stops at its first
        // index past the end.
        for (int n = next++; n < static_cast<int>(recordings.size()); n = next++) {
          // Every game is sent twice, to one board and then the other.
          const auto sent = submit(client, "Ace", recordings[n]);
          httplib::Client other = (c % 2 ? one : two).client();
          submit(other, "Ace", recordings[n]);
          // This check comes after the second send, so a game whose first send failed on the
          // killed board still reaches the other one. Only ids from answers that arrived count as
          // promised.
          if (!sent || (sent->status != 201 && sent->status != 200)) continue;
          const std::lock_guard lock(mutex);
          accepted.insert(entry_id(sent->body));
          // The kill happens under the lock, so two threads cannot be in kill_now() together,
          // while other clients may be in the middle of a request.
          if (accepted.size() == 30) one.kill_now();
        }
      });
    // The threads use `one` and the mutex by reference, so they must end before this block does.
    for (std::thread& t : clients) t.join();
  }
  httplib::Client client = two.client();
  std::set<long long> listed;
  // insert() reports false for an id already seen, which catches an entry listed twice.
  for (const ListedEntry& e : all_entries(client, "board")) EXPECT_TRUE(listed.insert(e.id).second);
  for (long long id : accepted) EXPECT_TRUE(listed.count(id)) << "entry " << id << " was lost";
  // Board two saw every game through, once each.
  EXPECT_EQ(listed.size(), recordings.size());
}

}  // namespace
}  // namespace kv::test
