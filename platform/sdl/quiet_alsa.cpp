#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace kv {

namespace {

void ignore_message(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void quiet_alsa_messages() {
  // SDL loads the same library by the same name later, and gets this copy of it,
  // error handler and all; it stays loaded for the life of the program.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&ignore_message);
}

}  // namespace kv
