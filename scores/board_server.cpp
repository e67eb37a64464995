/*
 * Runs the score board's web service: it takes recordings by POST, has them replayed and stores
 * what the replay showed, and answers GET requests with JSON, an HTML table or a stored recording.
 * serve_board hooks a Board's handlers into the library's server, binds the port, reports it and
 * then blocks while serving. A submission passes before_body, then the capped body reader, then
 * submit, which relies on the name check already made. Handlers run on the library's worker
 * threads and share the store, the rate limiter and a semaphore that caps the replays.
 */
#include "scores/board_server.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <semaphore>
#include <thread>

#include "platform/replay/game_version.h"
#include "scores/player_name.h"
#include "scores/rate_limit.h"
#include "scores/replay_child.h"
#include "scores/score_views.h"
#include "scores/sha256.h"

namespace kv {

namespace {

constexpr const char* kJson = "application/json";
constexpr long long kLargestPerPage = 100;
constexpr long long kDefaultPerPage = 50;
// Beyond any board: a page number past it is refused rather than multiplied.
constexpr long long kLargestPage = 1'000'000'000;

// The reason goes through json_string because it can carry quotes or other characters that would
// break the JSON, such as an exception's text.
void answer_error(httplib::Response& res, int status, const std::string& why) {
  res.status = status;
  res.set_content("{\"error\": " + json_string(why) + "}\n", kJson);
}

// A whole number from 1 to `largest` in the query's `name`, or `fallback` when not given.
std::optional<long long> query_number(const httplib::Request& req, const char* name,
                                      long long fallback, long long largest) {
  if (!req.has_param(name)) return fallback;
  const std::string text = req.get_param_value(name);
  long long v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A parameter that is present but empty is refused, not replaced by the fallback; so are
  // "12abc", where from_chars stops early, and numbers out of range.
  if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size() || v < 1 || v > largest)
    return std::nullopt;
  return v;
}

// Holds what the requests share. It keeps references to the options and the store, and its
// handlers capture this, so all three must outlive the serving.
class Board {
 public:
  // hardware_concurrency may return 0 when the count is unknown; max keeps at least one place, as
  // with none every submission would wait forever.
  Board(const BoardOptions& o, ScoreStore& store)
      : options_(o),
        store_(store),
        rate_(o.rate_per_minute),
        verifiers_(o.verifiers > 0 ? o.verifiers
                                   : std::max(1u, std::thread::hardware_concurrency())) {}

  void route(httplib::Server& server) {
    server.set_payload_max_length(options_.largest_recording);
    // Handled ends the request with the answer before_body has written; Unhandled lets it go on to
    // the routes below.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      return before_body(req, res) ? httplib::Server::HandlerResponse::Unhandled
                                   : httplib::Server::HandlerResponse::Handled;
    });
    // The body is read here rather than by the library, which would take a body sent as
    // a form (curl's default) for more of the query and limit it to a few kilobytes.
    server.Post("/api/scores", [this](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& reader) {
      std::string body;
      bool too_long = false;
      reader([&](const char* data, std::size_t length) {
        // Counts before it appends, so the body never grows past the limit: with a limit of 100
        // and 98 bytes held, a piece of 2 is kept and a piece of 3 stops the reading. This also
        // covers a body sent without a Content-Length.
        too_long = body.size() + length > options_.largest_recording;
        if (!too_long) body.append(data, length);
        return !too_long;
      });
      if (too_long) return answer_error(res, 413, too_long_text());
      submit(req, body, res);
    });
    server.Get("/api/scores",
               [this](const httplib::Request& req, httplib::Response& res) { list(req, res); });
    server.Get("/",
               [this](const httplib::Request& req, httplib::Response& res) { table(req, res); });
    // At most 18 digits are matched, so the number always fits a long long; a longer one is no
    // match for this route.
    server.Get(
        R"(/score-(\d{1,18})\.rec)",
        [this](const httplib::Request& req, httplib::Response& res) { recording(req, res); });
    // The exception arrives as a pointer and has to be thrown again to get at its text. One that
    // isn't a std::exception keeps the general wording.
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
          std::string why = "the board failed";
          try {
            std::rethrow_exception(e);
          } catch (const std::exception& error) {
            why = std::string("the board failed: ") + error.what();
          } catch (...) {
          }
          answer_error(res, 503, why);
        });
    // The library calls this for error statuses set by the handlers too, so an answer that already
    // has a body is left alone; only bare refusals get a text.
    server.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
      if (!res.body.empty()) return;
      if (res.status == 413)
        answer_error(res, 413, too_long_text());
      else if (res.status == 404)
        answer_error(res, 404, "nothing here");
      else
        answer_error(res, res.status,
                     "the request was refused (HTTP " + std::to_string(res.status) + ")");
    });
    if (!options_.page_dir.empty()) server.set_mount_point("/", options_.page_dir);
  }

 private:
  // What is refused before a submission's body is read: a flood from one address, a
  // bad name, a body too long. True when the request goes on.
  bool before_body(const httplib::Request& req, httplib::Response& res) {
    if (req.method != "POST" || req.path != "/api/scores") return true;
    // The limiter is asked first, so submissions refused below for their name or length have gone
    // through it too. The wait is in seconds, the unit Retry-After uses.
    if (const int wait = rate_.take(req.remote_addr); wait > 0) {
      res.set_header("Retry-After", std::to_string(wait));
      answer_error(res, 429,
                   "too many submissions from " + req.remote_addr + ": try again in " +
                       std::to_string(wait) + " s");
      return false;
    }
    if (const std::string why = player_name_problem(req.get_param_value("name")); !why.empty()) {
      answer_error(res, 400, why);
      return false;
    }
    // A declared length that is too large, or isn't a plain number, is refused before any of the
    // body is read. Without the header the decision falls to the counting reader in route.
    if (req.has_header("Content-Length")) {
      const std::string length = req.get_header_value("Content-Length");
      std::size_t n = 0;
      const auto [ptr, ec] = std::from_chars(length.data(), length.data() + length.size(), n);
      if (ec != std::errc{} || ptr != length.data() + length.size() ||
          n > options_.largest_recording) {
        answer_error(res, 413, too_long_text());
        return false;
      }
    }
    return true;
  }

  std::string too_long_text() const {
    return "the recording is longer than the board takes (" +
           std::to_string(options_.largest_recording) + " bytes)";
  }

  void submit(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    if (body.empty()) return answer_error(res, 400, "the body must be a recording's text");
    ReplayVerdict verdict;
    {
      // At most --verifiers replays at once; the others wait their turn.
      verifiers_.acquire();
      // Gives the place back when the block ends, by an exception too, so a failed replay can't
      // hold it for good. The block closes before the store is used, so the next replay doesn't
      // wait for the database.
      const struct Release {
        std::counting_semaphore<>& s;
        ~Release() { s.release(); }
      } release{verifiers_};
      // On Linux this path leads to the running program's own executable.
      verdict = replay_in_child("/proc/self/exe", body, options_.limits);
    }
    if (!verdict.accepted) return answer_error(res, verdict.status, verdict.reason);
    NewEntry entry;
    entry.name = req.get_param_value("name");
    entry.game = verdict.game;
    entry.recording = body;
    // The hash is of the identity the replay gave, not of the text sent, so two texts with the
    // same identity get the same hash.
    entry.recording_hash = sha256_hex(verdict.game.identity);
    entry.verified_by = game_version_words();
    entry.submitted = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    const ScoreStore::Added added = store_.add(entry);
    res.set_header("Location", "/" + recording_name(added.id));
    // The status stays at the library's 200 here, against 201 for a new entry; Location is set in
    // both cases.
    if (!added.added) {
      res.set_content("{\"added\": false, \"id\": " + std::to_string(added.id) +
                          ", \"message\": \"this game is listed already\"}\n",
                      kJson);
      return;
    }
    // The answer is built from the values at hand, without reading the entry back from the store.
    ScoreEntry listed;
    listed.id = added.id;
    listed.name = entry.name;
    listed.game = entry.game;
    listed.verified_by = entry.verified_by;
    listed.submitted = entry.submitted;
    res.status = 201;
    res.set_content("{\"added\": true, \"entry\": " + entry_json(listed, 0) + "}\n", kJson);
  }

  // The page of a list the query asks for; nothing (after answering 400) when the
  // query is bad.
  std::optional<ScorePage> page(const httplib::Request& req, httplib::Response& res,
                                ScoreList list) {
    ScorePage p;
    p.list = list;
    const auto number = query_number(req, "page", 1, kLargestPage);
    const auto per_page = query_number(req, "per_page", kDefaultPerPage, kLargestPerPage);
    if (!number || !per_page) {
      answer_error(res, 400,
                   "page is a whole number from 1, per_page one from 1 to " +
                       std::to_string(kLargestPerPage));
      return std::nullopt;
    }
    p.page = *number;
    p.per_page = *per_page;
    p.total = store_.count(list);
    // The store takes an offset: page 3 at 50 a page skips 100 entries. With both limits at their
    // largest the product stays below 100,000,000,000, well inside a long long.
    p.entries = store_.list(list, (p.page - 1) * p.per_page, p.per_page);
    return p;
  }

  void list(const httplib::Request& req, httplib::Response& res) {
    const std::optional<ScoreList> which =
        list_named(req.has_param("list") ? req.get_param_value("list") : "board");
    if (!which) return answer_error(res, 400, "list is one of board, cheats, slowed and stale");
    // When page returns nothing it has already written the 400, so nothing is added here.
    if (const auto p = page(req, res, *which)) res.set_content(page_json(*p), kJson);
  }

  void table(const httplib::Request& req, httplib::Response& res) {
    std::vector<ScorePage> pages;
    const auto board = page(req, res, ScoreList::board);
    if (!board) return;
    pages.push_back(*board);
    // The query's page and per_page move only the main board; the other lists show their first 50
    // entries.
    for (ScoreList other : {ScoreList::cheats, ScoreList::slowed, ScoreList::stale}) {
      ScorePage p;
      p.list = other;
      p.per_page = kDefaultPerPage;
      p.total = store_.count(other);
      p.entries = store_.list(other, 0, p.per_page);
      pages.push_back(std::move(p));
    }
    res.set_content(board_html(pages), "text/html; charset=utf-8");
  }

  void recording(const httplib::Request& req, httplib::Response& res) {
    long long id = 0;
    const std::string digits = req.matches[1];
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    const std::optional<std::string> text = store_.recording(id);
    if (!text) return answer_error(res, 404, "no entry " + digits);
    res.set_content(*text, "text/plain; charset=utf-8");
  }

  const BoardOptions& options_;
  ScoreStore& store_;
  RateLimit rate_;
  std::counting_semaphore<> verifiers_;
};

}  // namespace

bool serve_board(const BoardOptions& options, ScoreStore& store,
                 const std::function<void(int port)>& listening) {
  httplib::Server server;
  Board board(options, store);
  board.route(server);
  int port = options.port;
  // Port 0 lets the system choose, and the library returns the chosen port, or a negative number
  // on failure.
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
    if (port < 0) return false;
  } else if (!server.bind_to_port(options.host, port)) {
    return false;
  }
  // Called after the bind and before the blocking call, so the caller learns the real port while
  // it can still announce it.
  listening(port);
  return server.listen_after_bind();
}

}  // namespace kv
