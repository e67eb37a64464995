/*
 * Checks which folder saves go to by default for each kind of XDG_DATA_HOME value: an absolute
 * path is used, while an unset, empty or relative one falls back to .local/share under HOME. Both
 * variables are replaced for the length of a case, so the result doesn't depend on the account
 * that runs the tests.
 */
#include "platform/files/save_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kv {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv and unsetenv may invalidate the text getenv points
    // to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveLocation, FollowsXdgDataHomeElseTheHomeDirectory) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/me", "/data/me/kestravondel"},
      {"/data/me/", "/data/me/kestravondel"},
      {nullptr, "/home/player/.local/share/kestravondel"},
      {"", "/home/player/.local/share/kestravondel"},
      {"relative/dir", "/home/player/.local/share/kestravondel"},
  };
  const EnvVar home("HOME", "/home/player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    const EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(default_save_dir().lexically_normal(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace kv
