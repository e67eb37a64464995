#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace kv::test {

// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder,
// started by pg_ctl on a free port of 127.0.0.1 and stopped and removed when it goes.
// Run as the postgres user when the test runs as root (the server refuses root).
class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // Whether the server's programs are installed; the tests are skipped without them.
  static bool installed();
  bool running() const { return port_ != 0; }
  // The address a board is given: postgresql://...
  std::string url() const;

 private:
  TempFolder folder_;
  std::filesystem::path cluster_;
  int port_ = 0;
};

}  // namespace kv::test
