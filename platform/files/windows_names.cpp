/*
 * Makes the game's file names fit for Windows in two steps, first dropping forbidden characters
 * and then marking device names. Other systems get the name unchanged.
 */
#include "platform/files/windows_names.h"

#include <array>

namespace kv {

namespace {

bool forbidden(char c) {
  // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would count as
  // control characters without this cast.
  const auto code = static_cast<unsigned char>(c);
  return code < 32 || code == 127 ||
         std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The part before the first full stop names the device, whatever follows it.
bool device_name(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  std::string s;
  for (const char c : stem) s += upper(c);
  constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  for (const std::string_view d : kPlain)
    if (s == d) return true;
  if (s.size() < 4 || (s.substr(0, 3) != "COM" && s.substr(0, 3) != "LPT")) return false;
  // "com1.sav" has the stem "COM1" and the number "1", so it is a device; "COM10" is not, its
  // number being two characters long.
  const std::string_view number = std::string_view(s).substr(3);
  // Each is two bytes in UTF-8, so the whole rest is compared, not one char.
  constexpr std::array<std::string_view, 3> kSuperscripts = {"\u00b9", "\u00b2", "\u00b3"};
  if (number.size() == 1 && number[0] >= '0' && number[0] <= '9') return true;
  for (const std::string_view d : kSuperscripts)
    if (number == d) return true;
  return false;
}

}  // namespace

std::string windows_file_name(std::string_view name) {
  std::string kept;
  for (const char c : name)
    if (!forbidden(c)) kept += c;
  // Tested after the dropping, which can create a device name: "C?ON" becomes "CON" and then
  // "_CON".
  if (!kept.empty() && device_name(kept)) kept.insert(kept.begin(), '_');
  return kept;
}

std::string system_file_name(std::string_view name) {
  return kWindowsFileNames ? windows_file_name(name) : std::string(name);
}

}  // namespace kv
