/*
 * Wires the services together over one backend; members are built in the order declared, so a
 * service must stay below those its constructor takes.
 */
#pragma once

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/files/save_folder.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/timing.h"

namespace kv {

// Every service the game is written against, over one backend.
struct Platform {
  explicit Platform(Backend& b)
      : backend(b),
        text(screen),
        timing(b, screen, keys),
        keyboard(keys, timing, text),
        sound(timing, b.tones()),
        saves(b.save_dir()) {}
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Held by reference, so the backend must outlive this object.
  Backend& backend;
  Screen screen;
  Text text;
  KeyBuffer keys;
  Timing timing;
  Keyboard keyboard;
  Sound sound;
  Random random;
  SaveFolder saves;
};

}  // namespace kv
