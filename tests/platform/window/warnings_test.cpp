// What the game warns of reaches the window: those said before it opened once it does,
// in order, and none once it has closed; each goes to standard error as it is said.
#include "platform/window/warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(Warnings, ThoseSaidBeforeTheWindowShowWhenItOpensAndNoneAfterItCloses) {
  Warnings warnings;
  ::testing::internal::CaptureStderr();
  warnings.warn("cannot read the settings");
  warnings.warn("the scale was lowered");
  std::vector<std::string> shown;
  warnings.show_in([&shown](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(shown, (std::vector<std::string>{"cannot read the settings", "the scale was lowered"}));
  warnings.warn("cannot write the settings");
  warnings.show_in(nullptr);
  warnings.warn("after the window");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "kestrav: cannot read the settings\nkestrav: the scale was lowered\n"
            "kestrav: cannot write the settings\nkestrav: after the window\n");
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "cannot write the settings");
}

}  // namespace
}  // namespace kv
