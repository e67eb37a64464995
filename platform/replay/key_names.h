#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// How key scripts and recordings write a key value (what poll_key returns):
//   - a character, as UTF-8 text: printable ASCII as itself, the PC's other characters
//     ("é", "£", "░") as the code page byte they type;
//   - a name: left right up down (the arrows), space, enter, backspace, escape, tab,
//     kp8 and kp2 (the keypad's 8 and 2 with Num Lock on), home end pgup pgdn ins del,
//     f1 .. f10, f12, and ctrl-a .. ctrl-z (the control codes 1 .. 26);
//   - the value's bytes in hex: 0xHH for one byte, 0x00HH for an extended key.
// Nothing when the word is none of these (or a character the PC's set does not have).
std::optional<std::string> key_value(std::string_view word);

// The word for a key value: its name if it has one, else its character, else its hex
// bytes. key_value gives the value back.
std::string key_word(std::string_view key);

}  // namespace kv
