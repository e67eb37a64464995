#include "platform/files/windows_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// Save file names on Windows: what Windows forbids goes, and no name opens a device.
TEST(WindowsNames, ForbiddenCharactersGoAndDeviceNamesGetAnUnderscore) {
  const std::pair<std::string, std::string> cases[] = {
      {"AnnLee.sav", "AnnLee.sav"},
      {"a<b>c\"d|e?f*g.sav", "abcdefg.sav"},
      {"x\x01y\x7fz.sav", "xyz.sav"},
      {"CON.sav", "_CON.sav"},
      {"con.sav", "_con.sav"},
      {"Nul.sav", "_Nul.sav"},
      {"PRN", "_PRN"},
      {"AUX.txt.sav", "_AUX.txt.sav"},
      {"COM1.sav", "_COM1.sav"},
      {"lpt9.sav", "_lpt9.sav"},
      {"COM0.sav", "_COM0.sav"},
      {"COM\u00b2.sav", "_COM\u00b2.sav"},
      {"C?O*N.sav", "_CON.sav"},  // a device name left once characters went
      {"CONSOLE.sav", "CONSOLE.sav"},
      {"COM10.sav", "COM10.sav"},
      {"LPT.sav", "LPT.sav"},
      {"COMA.sav", "COMA.sav"},
      {"\xc3\x9f\xce\x93.sav", "\xc3\x9f\xce\x93.sav"},  // letters beyond ASCII stay
      {"???", ""},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(windows_file_name(name), file);
  }
}

}  // namespace
}  // namespace kv
