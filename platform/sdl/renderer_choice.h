#pragma once

#include <SDL.h>

namespace kv {

// A renderer for the window that draws into target textures: the GPU's when there is
// one, otherwise SDL's own software renderer (cheaper than OpenGL done in software).
// Throws SdlStartFailure when there is none at all.
SDL_Renderer* create_renderer(SDL_Window* window);

}  // namespace kv
