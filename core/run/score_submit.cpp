/*
 * Sends one recording to a score board over a plain TCP socket and turns the answer into a status
 * and a line for the player. The address is split into host, port and path, the host is looked up,
 * each address found is tried until one connects, and a single POST is sent and its answer read
 * until the board closes. The answer is searched as text, without a JSON parser. Failures before a
 * status line is read give status 0. Two sets of small helpers hide how Windows and other systems
 * differ, so the sending code is written once.
 */
#include "core/run/score_submit.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#endif

namespace kv {

namespace {

// How long the board may take to answer: it replays the game first.
constexpr int kAnswerSeconds = 120;
// The most of an answer read: the board's answers are a few hundred bytes.
constexpr std::size_t kLongestAnswer = 64 << 10;

struct Address {
  std::string host;
  std::string port = "80";
  std::string path;  // without the trailing slash
};

bool parse_url(std::string_view url, Address& a, std::string& why) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) {
    why = url.starts_with("https://")
              ? "kestrav sends games over plain http:// only (for https, curl --data-binary "
                "@FILE 'URL/api/scores?name=NAME')"
              : "the board's address starts with http://";
    return false;
  }
  url.remove_prefix(kScheme.size());
  const auto slash = url.find('/');
  std::string_view authority = url.substr(0, slash);
  std::string_view path = slash == std::string_view::npos ? "" : url.substr(slash);
  while (path.ends_with('/')) path.remove_suffix(1);
  // The 11 is the length of "/api/scores". It is taken off because submit_score adds it again, so
  // either form of the address works.
  if (path.ends_with("/api/scores")) path.remove_suffix(11);
  const auto colon = authority.rfind(':');
  // A colon with a ']' after it belongs to an IPv6 address: "[::1]" has no port, while
  // "[::1]:8080" is split at its last colon.
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    a.port = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
  }
  // The lookup takes an IPv6 address without its brackets.
  if (authority.size() > 2 && authority.front() == '[' && authority.back() == ']')
    authority = authority.substr(1, authority.size() - 2);
  a.host = authority;
  a.path = path;
  // Host and path go into the request unencoded, so a space or line break would end the request
  // line or header early, and a '?' or '#' would spoil the query added after the path.
  const bool plain = path.find_first_of(" \r\n?#") == std::string_view::npos && !a.host.empty() &&
                     a.host.find_first_of(" \r\n/@") == std::string::npos && !a.port.empty() &&
                     a.port.find_first_not_of("0123456789") == std::string::npos;
  if (!plain) why = "the board's address is none: " + std::string(url);
  return plain;
}

// The "error" text of the board's JSON answer, its escapes left as they are.
std::string error_text(const std::string& body) {
  // The search text, with its one space after the colon, is 10 characters long, hence the 10
  // below. An answer without it is shown as it came, up to 200 bytes.
  const auto at = body.find("\"error\": \"");
  if (at == std::string::npos) return body.substr(0, 200);
  std::string text;
  for (std::size_t i = at + 10; i < body.size() && body[i] != '"'; ++i) {
    // The backslash is dropped and the character after it taken, so an escaped quote does not end
    // the text.
    if (body[i] == '\\' && i + 1 < body.size()) ++i;
    text += body[i];
  }
  return text;
}

std::string number_after(const std::string& body, const char* key) {
  const auto at = body.find(key);
  if (at == std::string::npos) return "?";
  const auto start = at + std::strlen(key);
  // For {"id": 42, "score": 900} and the key "id": with its space, this gives 42. With no comma or
  // brace left, it takes the rest of the body.
  return body.substr(start, body.find_first_of(",}", start) - start);
}

// The system's sockets, alike on both sides.
#if defined(_WIN32)
using Socket = SOCKET;
constexpr Socket kNoSocket = INVALID_SOCKET;
constexpr int kSendFlags = 0;
void close_socket(Socket s) {
  closesocket(s);
}
std::string socket_error() {
  return "error " + std::to_string(WSAGetLastError());
}
void answer_within(Socket s, int seconds) {
  // Windows takes these timeouts in milliseconds, so 120 seconds become 120000; other systems take
  // a timeval. The limit holds for each send or receive, not for the whole exchange.
  const DWORD ms = static_cast<DWORD>(seconds) * 1000;
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&ms), sizeof ms);
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&ms), sizeof ms);
}
// Windows' sockets are started once for the program.
std::string lookup_error(int rc) {
  return "error " + std::to_string(rc);
}
bool sockets_ready() {
  // A static local is set once, on the first call, and later calls give the same result.
  static const bool ready = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return ready;
}
#else
using Socket = int;
constexpr Socket kNoSocket = -1;
// Without this flag, sending to a board that has closed the connection raises SIGPIPE, which by
// default ends the program; with it send just fails.
constexpr int kSendFlags = MSG_NOSIGNAL;
void close_socket(Socket s) {
  close(s);
}
std::string socket_error() {
  return std::strerror(errno);
}
void answer_within(Socket s, int seconds) {
  const timeval wait{seconds, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}
std::string lookup_error(int rc) {
  return gai_strerror(rc);
}
bool sockets_ready() {
  return true;
}
#endif

}  // namespace

std::string query_encoded(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // isalnum is undefined for negative values, which bytes above 127 are where char is signed.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      // Room for '%', two hex digits and the ending zero: a space becomes %20.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

SubmitOutcome submit_score(std::string_view url, std::string_view name,
                           std::string_view recording) {
  Address a;
  std::string why;
  if (!parse_url(url, a, why)) return {0, why};
  if (!sockets_ready()) return {0, "the system's network cannot be used: " + socket_error()};
  addrinfo hints{};
  // Asks for IPv4 and IPv6 addresses alike.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int rc = getaddrinfo(a.host.c_str(), a.port.c_str(), &hints, &found); rc != 0)
    return {0, "cannot find the board " + a.host + ": " + lookup_error(rc)};
  Socket s = kNoSocket;
  std::string refused = "no address";
  // Stops at the first address that connects. `refused` keeps the error of the last connection
  // that failed, to be told if none succeeds.
  for (addrinfo* at = found; at && s == kNoSocket; at = at->ai_next) {
    s = socket(at->ai_family, at->ai_socktype, at->ai_protocol);
    if (s == kNoSocket) continue;
    if (connect(s, at->ai_addr, static_cast<int>(at->ai_addrlen)) != 0) {
      refused = socket_error();
      close_socket(s);
      s = kNoSocket;
    }
  }
  freeaddrinfo(found);
  if (s == kNoSocket)
    return {0, "cannot reach the board at " + a.host + ":" + a.port + ": " + refused};
  // Set after connecting, so the wait for a connection is the system's own.
  answer_within(s, kAnswerSeconds);
  // The board needs the length to know where the recording ends, and "Connection: close" makes it
  // hang up after answering, which is what ends the reading loop below.
  std::string request = "POST " + a.path + "/api/scores?name=" + query_encoded(name) +
                        " HTTP/1.1\r\nHost: " + a.host +
                        "\r\nContent-Type: text/plain\r\n"
                        "Content-Length: " +
                        std::to_string(recording.size()) + "\r\nConnection: close\r\n\r\n";
  request += recording;
  // One send may take only part of the request, so the loop goes on from what was sent. An error
  // ends the sending but not the call: an answer may still be there to read.
  for (std::size_t sent = 0; sent < request.size();) {
    const int n =
        send(s, request.data() + sent, static_cast<int>(request.size() - sent), kSendFlags);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string answer;
  char buf[4096];
  // The size is tested before each read, so the answer can pass the limit by up to 4095 bytes.
  for (int n; answer.size() < kLongestAnswer && (n = recv(s, buf, sizeof buf, 0)) > 0;)
    answer.append(buf, static_cast<std::size_t>(n));
  close_socket(s);
  int status = 0;
  // The minor version is read but not counted, so "HTTP/1.1 201 Created" gives one value, 201. An
  // empty answer fails here too.
  if (std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status) != 1)
    return {0, "the board at " + a.host + ":" + a.port + " gave no answer"};
  // A blank line ends the headers; the body starts after its four characters.
  const auto body_at = answer.find("\r\n\r\n");
  const std::string body = body_at == std::string::npos ? "" : answer.substr(body_at + 4);
  if (status == 201)
    return {status, "the board listed the game as entry " + number_after(body, "\"id\": ") +
                        ": score " + number_after(body, "\"score\": ")};
  if (status == 200)
    return {status,
            "the board lists this game already, as entry " + number_after(body, "\"id\": ")};
  return {status,
          "the board refused the game (" + std::to_string(status) + "): " + error_text(body)};
}

}  // namespace kv
