// The score board driven over real HTTP: kestrav-scores started on a free port with a
// data folder of the test's own, recordings made by kestrav-headless.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "tests/scores/board_process.h"
#include "tests/scores/score_lists.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

TEST(ScoreBoard, AWonGameIsListedWithTheScoreItsReplayGives) {
  const WonGame& won = won_game();
  // The expected score comes from replaying the recording. A submission carries only a name and
  // the recording, so the board has to find the score from the game itself.
  const auto score = state_number(won.replayed_state, "score");
  ASSERT_TRUE(score);
  // Declared before the board, so it is destroyed after it and the folder outlives the process
  // object that uses it.
  TempFolder data;
  BoardProcess board(data.path());
  httplib::Client client = board.client();
  const auto sent = submit(client, "Ace", won.recording);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 201) << sent->body;

  const Listed listed = listed_entries(client, "board");
  ASSERT_EQ(listed.entries.size(), 1u);
  const ListedEntry& e = listed.entries[0];
  EXPECT_EQ(e.name, "Ace");
  EXPECT_EQ(e.score, static_cast<long long>(*score));
  EXPECT_EQ(e.outcome, "victory");
  EXPECT_EQ(e.frames, static_cast<long long>(*state_number(won.replayed_state, "frames")));
  // The recording is served beside the page, byte for byte, and the table links to the
  // page that plays it.
  const auto recording = client.Get("/score-" + std::to_string(e.id) + ".rec");
  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->body, won.recording);
  const auto table = client.Get("/");
  ASSERT_TRUE(table);
  EXPECT_NE(table->body.find("href=\"kestrav.html?watch=score-" + std::to_string(e.id) + ".rec\""),
            std::string::npos);

  // The same game again, even with a comment added, is the same entry.
  const auto again = submit(client, "Ace again", won.recording + "# sent twice\n");
  ASSERT_TRUE(again);
  // 201 means that an entry was added, 200 that the game was listed already. Name and text both
  // differ from the first submission here, so neither decides whether two games are the same.
  EXPECT_EQ(again->status, 200) << again->body;
  EXPECT_EQ(listed_entries(client, "board").total, 1);
}

TEST(ScoreBoard, AGamePlayedSlowerIsListedApart) {
  const WonGame& won = won_game();
  // The note becomes the second line and the recording's own first line stays first. Unlike the
  // comment added in the test above, this one counts: it moves the entry from the board to the
  // slowed list.
  const std::size_t second_line = won.recording.find('\n') + 1;
  const std::string slowed = won.recording.substr(0, second_line) + "# played at 50 % speed\n" +
                             won.recording.substr(second_line);
  TempFolder data;
  BoardProcess board(data.path());
  httplib::Client client = board.client();
  const auto sent = submit(client, "Slow", slowed);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 201) << sent->body;
  EXPECT_EQ(listed_entries(client, "board").total, 0);
  const Listed listed = listed_entries(client, "slowed");
  ASSERT_EQ(listed.entries.size(), 1u);
  EXPECT_EQ(listed.entries[0].name, "Slow");
  const auto table = client.Get("/");
  ASSERT_TRUE(table);
  EXPECT_NE(table->body.find("victory, at 50 % speed"), std::string::npos) << table->body;
}

// Turns the first hex digit of the end line's checksum into another.
std::string with_checksum_edited(std::string recording) {
  // The search runs from the back to reach the end line's checksum, and 9 is the length of
  // "checksum " with its blank. The new digit differs from the old one in every case: 0 becomes 1,
  // anything else becomes 0. The recording must contain the word.
  const auto at = recording.rfind("checksum ") + 9;
  recording[at] = recording[at] == '0' ? '1' : '0';
  return recording;
}

TEST(ScoreBoard, RefusesBadInputAndStoresNothing) {
  const std::string won = won_game().recording;
  // Cutting at the last "end " drops the end line and keeps all that comes before it.
  std::string cut = won.substr(0, won.rfind("end "));
  std::string other_build = won;
  // The 14 characters replaced are the key and its equals sign, so the old number stays and gains
  // a leading 1: a step of 250 would become 1250.
  other_build.replace(other_build.find("pause-step-ns="), 14, "pause-step-ns=1");
  struct Case {
    const char* what;
    std::string name;
    std::string body;
    int status;
    const char* says;
  };
  // 400 answers a name or recording that cannot be accepted as it stands. 422 answers a recording
  // that can be read but whose replay does not bear it out or ends before play. The last field is
  // a piece of the reason given, so a refusal for some other reason fails the case.
  const std::vector<Case> cases = {
      {"an edited checksum", "Ace", with_checksum_edited(won), 422, "went otherwise"},
      {"garbage", "Ace", "GET / HTTP/1.0\r\n\x01\x02\x03", 400, "not a recording"},
      {"no body", "Ace", "", 400, "recording's text"},
      {"a recording cut short", "Ace", cut, 400, "cut short"},
      {"another build's", "Ace", other_build, 400, "busy-pause step"},
      {"no name", "", won, 400, "name"},
      {"a name of blanks", "   ", won, 400, "blanks"},
      {"a control character in the name", "a\nb", won, 400, "control character"},
      {"a name too long", std::string(33, 'n'), won, 400, "longer than 32"},
      {"a name not UTF-8", "\xff\xfe", won, 400, "UTF-8"},
      {"a game never played", "Ace", quit_before_play(), 422, "before its game is played"},
  };
  TempFolder data;
  // The limit is far above the number of cases, so no refusal here can come from sending too
  // often.
  BoardProcess board(data.path(), {"--rate-limit", "1000"});
  httplib::Client client = board.client();
  for (const Case& c : cases) {
    const auto sent = submit(client, c.name, c.body);
    ASSERT_TRUE(sent) << c.what;
    EXPECT_EQ(sent->status, c.status) << c.what << ": " << sent->body;
    EXPECT_NE(sent->body.find(c.says), std::string::npos) << c.what << ": " << sent->body;
  }
  EXPECT_EQ(listed_total(client), 0);
}

TEST(ScoreBoard, RefusesARecordingOverItsSizeBeforeReadingIt) {
  TempFolder data;
  // A limit this low makes an ordinary won game too large, with no need to build a huge recording.
  BoardProcess board(data.path(), {"--largest-recording", "1000"});
  httplib::Client client = board.client();
  const auto sent = submit(client, "Ace", won_game().recording);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 413) << sent->body;
  EXPECT_EQ(listed_total(client), 0);
}

TEST(ScoreBoard, QueriesOfTheListsAreChecked) {
  TempFolder data;
  BoardProcess board(data.path());
  httplib::Client client = board.client();
  // Each query breaks one rule: a page below the first, too many entries per page, a page that is
  // no number, an unknown list. The last one shows that the HTML page checks its query as the API
  // does.
  for (const char* query : {"/api/scores?page=0", "/api/scores?per_page=101", "/api/scores?page=x",
                            "/api/scores?list=all", "/?page=-1"}) {
    const auto got = client.Get(query);
    ASSERT_TRUE(got) << query;
    EXPECT_EQ(got->status, 400) << query;
  }
  // A well-formed address of an entry that does not exist is 404, not 400; this board has no
  // entries at all.
  const auto missing = client.Get("/score-99.rec");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

TEST(ScoreBoard, NamesWithMarkupOrSqlAreKeptAsTextAndShownEscaped) {
  TempFolder data;
  BoardProcess board(data.path());
  httplib::Client client = board.client();
  const std::string markup = "<b>x</b>";
  const std::string sql = "x'); DROP TABLE scores;--";
  // The two names need different games, since a repeated game is answered 200 and would add no
  // second entry.
  ASSERT_EQ(submit(client, markup, quit_recording(1))->status, 201);
  ASSERT_EQ(submit(client, sql, quit_recording(2))->status, 201);
  const auto table = client.Get("/");
  ASSERT_TRUE(table);
  EXPECT_NE(table->body.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
  // An escaped copy is not enough: the raw markup must not appear anywhere in the page.
  EXPECT_EQ(table->body.find(markup), std::string::npos);
  EXPECT_NE(table->body.find("x&#39;); DROP TABLE scores;--"), std::string::npos);
  std::set<std::string> names;
  for (const ListedEntry& e : listed_entries(client, "board").entries) names.insert(e.name);
  // The API returns the names exactly as sent, so escaping is done for the page and not on
  // storing. Finding both entries also shows that the second name did not run as SQL.
  EXPECT_EQ(names, (std::set<std::string>{markup, sql}));
}

TEST(ScoreBoard, AFloodFromOneAddressIsRefusedWithoutStoring) {
  TempFolder data;
  BoardProcess board(data.path(), {"--rate-limit", "3"});
  httplib::Client client = board.client();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(submit(client, "Ace", quit_recording(i))->status, 201);
  // This is a new game that would otherwise be accepted, so only the count of three can refuse it.
  const auto refused = submit(client, "Ace", quit_recording(3));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  EXPECT_TRUE(refused->has_header("Retry-After"));
  EXPECT_EQ(listed_total(client), 3);
}

TEST(ScoreBoard, ManyClientsAtOnceLoseAndDoubleNothing) {
  constexpr int kClients = 20;
  constexpr int kEach = 10;
  std::vector<std::string> recordings;
  for (int i = 0; i < kClients * kEach; ++i) recordings.push_back(quit_recording(i));
  TempFolder data;
  // There are 220 submissions, 200 of a client's own games and 20 twins, all within this limit.
  BoardProcess board(data.path(), {"--rate-limit", "100000"});
  std::mutex mutex;
  std::set<long long> ids;
  std::atomic<int> failures = 0;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      httplib::Client client = board.client();
      for (int i = 0; i < kEach; ++i) {
        std::vector<httplib::Result> answers;
        // Each client has its own block of ten recordings: client 2 at i = 3 sends number 23. The
        // twin is the first of the next client's block, and the remainder takes client 19 round to
        // number 0.
        answers.push_back(submit(client, "client " + std::to_string(c), recordings[c * kEach + i]));
        // The first of each client's games is sent by the previous client too, at the
        // same time: one of the two adds it, the other finds it listed.
        if (i == 0)
          answers.push_back(submit(client, "twin", recordings[(c + 1) % kClients * kEach]));
        // Taken only once the answers are in, so the submissions themselves still overlap. It
        // guards ids, which all the threads share.
        const std::lock_guard lock(mutex);
        for (const httplib::Result& r : answers) {
          if (!r || (r->status != 201 && r->status != 200)) {
            ++failures;
            continue;
          }
          if (r->status == 201) ids.insert(entry_id(r->body));
        }
      }
    });
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(failures, 0);
  // A twin added twice under two ids would make this 201, and a game that neither sender added
  // would make it 199.
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kClients * kEach));
  httplib::Client client = board.client();
  std::set<long long> listed;
  for (const ListedEntry& e : all_entries(client, "board")) listed.insert(e.id);
  // Equality works both ways: no accepted entry is missing from the list, and none is there that
  // no client was told of.
  EXPECT_EQ(listed, ids);
}

TEST(ScoreBoard, AKilledBoardKeepsEveryAcceptedEntryAndNoHalfOne) {
  std::vector<std::string> recordings;
  for (int i = 0; i < 60; ++i) recordings.push_back(quit_recording(1000 + i));
  TempFolder data;
  std::set<long long> accepted;
  {
    BoardProcess board(data.path(), {"--rate-limit", "100000"});
    std::mutex mutex;
    std::atomic<int> next = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < 6; ++c)
      clients.emplace_back([&] {
        httplib::Client client = board.client();
        // The shared counter gives each recording to one thread only. After the kill the threads
        // run through the remaining numbers with failing submissions, so the loops end and the
        // joins return.
        for (int n = next++; n < static_cast<int>(recordings.size()); n = next++) {
          const auto sent = submit(client, "Ace", recordings[n]);
          // After the kill a missing answer is expected, so it is skipped and not counted as a
          // failure.
          if (!sent || sent->status != 201) continue;
          const std::lock_guard lock(mutex);
          accepted.insert(entry_id(sent->body));
          // The board is killed in the middle of the submissions.
          if (accepted.size() == 20) board.kill_now();
        }
      });
    for (std::thread& t : clients) t.join();
  }
  ASSERT_GE(accepted.size(), 20u);
  // Had all 60 been accepted, the kill would have come too late to interrupt anything.
  ASSERT_LT(accepted.size(), recordings.size());
  // A new process on the same folder has only what the killed one left on disk.
  BoardProcess again(data.path());
  httplib::Client client = again.client();
  std::set<long long> listed;
  for (const ListedEntry& e : all_entries(client, "board")) {
    listed.insert(e.id);
    // Whole entries only: each with its game and its recording.
    EXPECT_EQ(e.outcome, "quit");
    const auto recording = client.Get("/score-" + std::to_string(e.id) + ".rec");
    ASSERT_TRUE(recording);
    // The line starting with "end " closes a recording, so finding it shows that the text was not
    // cut off.
    EXPECT_NE(recording->body.find("\nend "), std::string::npos);
  }
  // Checked in this direction only: an entry may have been stored just before the kill without its
  // answer reaching the client, so the list may hold more than the accepted ones.
  for (long long id : accepted) EXPECT_TRUE(listed.count(id)) << "entry " << id << " was lost";
}

// Changes the board's SQLite file as an older board would have left it.
void run_sql(const std::filesystem::path& database, const std::string& sql) {
  // sqlite3_open creates a file that is missing, so a wrong path would show only when the
  // statement finds no table.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  // EXPECT and not ASSERT, which would return before the database is closed.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(ScoreBoard, ANewVersionReplaysEveryEntryAgainAndListsApartThoseThatNoLongerReplay) {
  TempFolder data;
  {
    // The block ends this board before the test edits its database, and the second board then
    // starts on the edited file.
    BoardProcess board(data.path());
    httplib::Client client = board.client();
    ASSERT_EQ(submit(client, "Ace", quit_recording(1))->status, 201);
    ASSERT_EQ(submit(client, "Bee", quit_recording(2))->status, 201);
  }
  // Entries of an older version; Bee's game no longer goes the same way on this one.
  const std::filesystem::path database = data.path() / "kestrav-scores" / "scores.db";
  run_sql(database, "UPDATE scores SET verified_by = '0.9.0 abc1234'");
  // Puts a 1 in front of the recorded frame count, so that 500 would become 1500 and the replay
  // can no longer match.
  run_sql(database,
          "UPDATE scores SET recording = replace(recording, ' frames ', ' frames 1') "
          "WHERE name = 'Bee'");
  BoardProcess board(data.path());
  httplib::Client client = board.client();
  const Listed listed = listed_entries(client, "board");
  ASSERT_EQ(listed.entries.size(), 1u);
  EXPECT_EQ(listed.entries[0].name, "Ace");
  // The entry that still replays is marked with the running version in place of the old one.
  EXPECT_NE(listed.entries[0].verified_by, "0.9.0 abc1234");
  const Listed stale = listed_entries(client, "stale");
  // The entry that fails is kept, with a note of the reason, and moves from the board to a list of
  // its own.
  ASSERT_EQ(stale.entries.size(), 1u);
  EXPECT_EQ(stale.entries[0].name, "Bee");
  EXPECT_NE(stale.entries[0].note.find("went otherwise than its recording"), std::string::npos)
      << stale.entries[0].note;
  const auto table = client.Get("/");
  ASSERT_TRUE(table);
  EXPECT_NE(table->body.find("No longer replaying on this version"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
