#pragma once

#include <SDL.h>

namespace kv {

// The GPU's renderer for the window, one that draws into target textures, or the one
// the player chose by SDL_RENDER_DRIVER; nullptr when there is no GPU (OpenGL drawn by
// the processor costs far more than drawing the picture ourselves).
SDL_Renderer* gpu_renderer(SDL_Window* window);
// SDL's own software renderer. Throws WindowStartFailure when there is none.
SDL_Renderer* software_renderer(SDL_Window* window);

}  // namespace kv
