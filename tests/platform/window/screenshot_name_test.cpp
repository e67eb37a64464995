// F12's screenshot takes the next free name past anything at the name that is not a
// regular file, as past one that is.
#include "platform/window/screenshot_name.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(ScreenshotName, TakesTheNextNamePastLinksFifosFoldersAndFiles) {
  const test::TempFolder folder;
  const std::time_t now = 1'700'000'000;
  const fs::path first = new_screenshot_name(folder.path(), ".png", now);
  const std::string stem = first.stem().string();
  EXPECT_EQ(first.parent_path(), folder.path());
  fs::create_symlink("nowhere", first);
  test::put_file(folder.path() / (stem + "-2.png"), "a picture");
  ASSERT_EQ(::mkfifo((folder.path() / (stem + "-3.png")).c_str(), 0600), 0);
  fs::create_directory(folder.path() / (stem + "-4.png"));
  fs::create_symlink(folder.path() / (stem + "-2.png"), folder.path() / (stem + "-5.png"));
  EXPECT_EQ(new_screenshot_name(folder.path(), ".png", now), folder.path() / (stem + "-6.png"));
}

}  // namespace
}  // namespace kv
