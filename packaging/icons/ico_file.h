#pragma once

#include <cstdint>
#include <vector>

#include "packaging/icons/icon_picture.h"

namespace kv {

// The icons as a Windows icon file (.ico), one image each in the order given: 32-bit
// pictures with their opacity (bottom row first, blue-green-red-alpha) and the
// one-bit mask older programs read, at any size up to 256x256.
std::vector<std::uint8_t> ico_file(const std::vector<RgbaPicture>& icons);

}  // namespace kv
