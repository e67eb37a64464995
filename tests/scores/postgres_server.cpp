/*
 * Sets up a throwaway PostgreSQL cluster and runs it for as long as the object lives. The
 * constructor creates the cluster, then tries ports until pg_ctl reports a started server; only
 * then is port_ set, and a port_ of 0 means there is nothing to stop or connect to. Each program
 * goes through one helper that waits for its end and appends its output to a log in the temporary
 * folder.
 */
#include "tests/scores/postgres_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace kv::test {

namespace {

const std::filesystem::path kBin = KESTRAV_PG_BIN;

// Runs `args` (as the postgres user when we are root), no shell; its exit status.
int run(std::vector<std::string> args, const std::filesystem::path& log) {
  // The `--` ends runuser's own options, so that flags such as -D reach the program behind it.
  if (geteuid() == 0) args.insert(args.begin(), {"runuser", "-u", "postgres", "--"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // This must follow the opening of descriptor 1, so that errors land in the same log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A program that was ended by a signal gives -1, as one that never started does, so neither can
  // look like success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A port no one listens on now.
int free_port() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  int port = 0;
  // The port in `a` is still 0, so bind() picks a free one and getsockname() tells which. It is
  // free again after close(), and may be taken before the server gets it.
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0)
    port = ntohs(a.sin_port);
  close(s);
  return port;
}

}  // namespace

bool PostgresServer::installed() {
  return std::filesystem::exists(kBin / "initdb") && std::filesystem::exists(kBin / "pg_ctl") &&
         (geteuid() != 0 || getpwnam("postgres"));
}

PostgresServer::PostgresServer() : cluster_(folder_.path() / "cluster") {
  // As root the programs run as postgres, which has to own the folder to create the cluster in it.
  if (geteuid() == 0)
    if (const passwd* pg = getpwnam("postgres"))
      chown(folder_.path().c_str(), pg->pw_uid, pg->pw_gid);
  const std::filesystem::path log = folder_.path() / "server.log";
  // Trust authentication asks for no password, which is why url() holds none; its user is the one
  // named here.
  if (run({(kBin / "initdb").string(), "-D", cluster_.string(), "-A", "trust", "-U", "kestrav",
           "--no-sync"},
          log) != 0) {
    ADD_FAILURE() << "initdb failed";
    return;
  }
  // Another program may take the free port first: then another one is tried.
  for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
    const int port = free_port();
    // The -k option puts the server's Unix socket in the temporary folder too, away from any other
    // server's.
    const std::string options = "-p " + std::to_string(port) + " -k " + folder_.path().string() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off";
    // With -w pg_ctl returns only once the server is ready or 120 seconds have passed, so a status
    // of 0 means boards can connect.
    if (run({(kBin / "pg_ctl").string(), "-D", cluster_.string(), "-o", options, "-l",
             (folder_.path() / "postgres.log").string(), "-w", "-t", "120", "start"},
            log) == 0)
      port_ = port;
  }
  if (port_ == 0) ADD_FAILURE() << "the PostgreSQL server did not start";
}

PostgresServer::~PostgresServer() {
  // The stop waits as well, because folder_ is removed right after this body and the server must
  // not be using it then.
  if (port_ != 0)
    run({(kBin / "pg_ctl").string(), "-D", cluster_.string(), "-m", "immediate", "-w", "stop"},
        folder_.path() / "server.log");
}

std::string PostgresServer::url() const {
  return "postgresql://kestrav@127.0.0.1:" + std::to_string(port_) + "/postgres";
}

}  // namespace kv::test
