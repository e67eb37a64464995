/*
 * Builds a failure message around SDL's error text, which later SDL calls may replace.
 */
#include "platform/sdl/sdl_start_failure.h"

#include <SDL.h>

namespace kv {

std::string sdl_failure(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

}  // namespace kv
