/*
 * Turns listed score entries into the text the board serves, as JSON for the API and as an HTML
 * page for browsers. page_json and board_html take filled ScorePage values, work out the first
 * rank from the page number and format the entries in the order given. Names, outcomes and notes
 * pass through json_string or html_escaped on the way out, while numbers are written bare. Nothing
 * here keeps state or reads the store, so the caller picks the entries and sets the total.
 */
#include "scores/score_views.h"

#include <cstdio>
#include <ctime>

namespace kv {

namespace {

// Seconds since 1970 as UTC text: 0 gives 1970-01-01T00:00:00Z. gmtime_r fills a struct of this
// call's own, so threads formatting dates at once share no buffer.
std::string date_text(long long seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buf;
}

// ", at 50 % speed" for a game played slower; nothing at full speed.
std::string speed_words(int played_at) {
  return played_at < 100 ? ", at " + std::to_string(played_at) + " % speed" : "";
}

const char* list_title(ScoreList list) {
  switch (list) {
    case ScoreList::cheats:
      return "Played in cheat mode";
    case ScoreList::slowed:
      return "Played slower";
    case ScoreList::stale:
      return "No longer replaying on this version";
    case ScoreList::board:
      break;
  }
  return "The board";
}

}  // namespace

const char* list_word(ScoreList list) {
  switch (list) {
    case ScoreList::cheats:
      return "cheats";
    case ScoreList::slowed:
      return "slowed";
    case ScoreList::stale:
      return "stale";
    case ScoreList::board:
      break;
  }
  return "board";
}

// Compares with list_word's own output, so the two cannot drift apart, but a new list must also be
// added to this loop to be found. The match is exact: "Board" or an empty word gives nullopt.
std::optional<ScoreList> list_named(std::string_view word) {
  for (ScoreList l : {ScoreList::board, ScoreList::cheats, ScoreList::slowed, ScoreList::stale})
    if (word == list_word(l)) return l;
  return std::nullopt;
}

std::string recording_name(long long id) {
  return "score-" + std::to_string(id) + ".rec";
}

std::string watch_link(long long id) {
  return "kestrav.html?watch=" + recording_name(id);
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Plain char may be signed: the UTF-8 byte 0xc3 would then be negative, fall below 0x20 and be
    // escaped instead of passing through.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string entry_json(const ScoreEntry& e, long long rank) {
  const VerifiedGame& g = e.game;
  std::string out = "{";
  if (rank > 0) out += "\"rank\": " + std::to_string(rank) + ", ";
  // "replays" is read off the note: an empty one gives true, so a stale entry must carry a reason
  // to be reported as false.
  out += "\"id\": " + std::to_string(e.id) + ", \"name\": " + json_string(e.name) +
         ", \"score\": " + std::to_string(g.score) + ", \"level\": " + std::to_string(g.level) +
         ", \"outcome\": " + json_string(g.outcome) + ", \"frames\": " + std::to_string(g.frames) +
         ", \"cheat\": " + (g.cheat ? "true" : "false") +
         ", \"clock_skips\": " + std::to_string(g.clock_skips) +
         ", \"played_at\": " + std::to_string(g.played_at) +
         ", \"checksum\": " + json_string(g.checksum) +
         ", \"verified_by\": " + json_string(e.verified_by) +
         ", \"replays\": " + (e.note.empty() ? "true" : "false") +
         ", \"note\": " + json_string(e.note) +
         ", \"submitted\": " + json_string(date_text(e.submitted)) +
         ", \"recording\": " + json_string("/" + recording_name(e.id)) +
         ", \"watch\": " + json_string("/" + watch_link(e.id)) + "}";
  return out;
}

std::string page_json(const ScorePage& p) {
  std::string out = "{\"list\": " + json_string(list_word(p.list)) +
                    ", \"page\": " + std::to_string(p.page) +
                    ", \"per_page\": " + std::to_string(p.per_page) +
                    ", \"total\": " + std::to_string(p.total) + ", \"entries\": [";
  // Ranks run on across pages: page 2 with 50 per page starts at 51.
  const long long first = (p.page - 1) * p.per_page + 1;
  for (std::size_t i = 0; i < p.entries.size(); ++i) {
    // The comma goes before each entry but the first, as JSON allows none after the last.
    if (i) out += ",";
    out += "\n  " + entry_json(p.entries[i], first + static_cast<long long>(i));
  }
  return out + "]}\n";
}

// Reads the input one character at a time, so the & of a reference just written is not escaped
// again. With both quotes covered, the result also fits inside a quoted attribute.
std::string html_escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string board_html(const std::vector<ScorePage>& pages) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>KESTRAVONDEL! scores</title>\n<style>body{font-family:sans-serif;margin:1em}"
      "table{border-collapse:collapse}td,th{padding:0.2em 0.7em;text-align:left}"
      "td.n{text-align:right}</style>\n</head>\n<body>\n<h1>KESTRAVONDEL! scores</h1>\n"
      "<p>Every entry was replayed by the board with the game's own code; Watch plays its "
      "recording in the game's page. <a href=\"kestrav.html\">Play the game</a>.</p>\n";
  for (const ScorePage& p : pages) {
    const std::string word = list_word(p.list);
    out += "<h2 id=\"" + word + "\">" + list_title(p.list) + "</h2>\n";
    // An empty page keeps its heading but skips the table and the page links below.
    if (p.entries.empty()) {
      out += "<p>No entries.</p>\n";
      continue;
    }
    out += "<table class=\"" + word +
           "\">\n<tr><th>Rank</th><th>Name</th><th>Score</th><th>Level</th><th>Ended by</th>"
           "<th>Frames</th><th>Date</th><th>Verified by</th><th></th></tr>\n";
    const long long first = (p.page - 1) * p.per_page + 1;
    for (std::size_t i = 0; i < p.entries.size(); ++i) {
      const ScoreEntry& e = p.entries[i];
      out += "<tr><td class=\"n\">" + std::to_string(first + static_cast<long long>(i)) +
             "</td><td>" + html_escaped(e.name) + "</td><td class=\"n\">" +
             std::to_string(e.game.score) + "</td><td class=\"n\">" + std::to_string(e.game.level) +
             "</td><td>" + html_escaped(e.game.outcome) + speed_words(e.game.played_at) +
             "</td><td class=\"n\">" + std::to_string(e.game.frames) + "</td><td>" +
             date_text(e.submitted) + "</td><td>" + html_escaped(e.verified_by) +
             (e.note.empty() ? "" : "<br>" + html_escaped(e.note)) + "</td><td><a href=\"" +
             html_escaped(watch_link(e.id)) + "\">Watch</a></td></tr>\n";
    }
    out += "</table>\n";
    // Rounds up: 101 entries at 50 per page make (101 + 49) / 50 = 3 pages, 100 make 2. per_page
    // must not be 0.
    const long long pages_in_list = (p.total + p.per_page - 1) / p.per_page;
    // Only the board gets these links, since ?page= carries a number and no list name.
    if (p.list == ScoreList::board && pages_in_list > 1) {
      out += "<p>";
      if (p.page > 1) out += "<a href=\"?page=" + std::to_string(p.page - 1) + "\">Better</a> ";
      if (p.page < pages_in_list)
        out += "<a href=\"?page=" + std::to_string(p.page + 1) + "\">More</a>";
      out += "</p>\n";
    }
  }
  return out + "</body>\n</html>\n";
}

}  // namespace kv
