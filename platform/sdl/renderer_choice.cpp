#include "platform/sdl/renderer_choice.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/sdl/sdl_start_failure.h"

namespace kv {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// OpenGL drawn by the processor (Mesa's llvmpipe and friends) costs far more than
// SDL's software renderer for the same picture.
bool is_software_opengl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
  if (!name) return false;
  const std::string_view n(name);
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software", "swrast", "SWR"})
    if (n.find(soft) != std::string_view::npos) return true;
  return false;
}

// A GPU the game may draw with shows as a DRM render node it can open. Without one,
// OpenGL could only be drawn by the processor, and merely trying it would leave Mesa's
// software renderer loaded, its worker threads running, for the rest of the game.
bool has_render_node() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD") &&
        access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  return false;
}

bool draws_into_textures(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

SDL_Renderer* gpu_renderer(SDL_Window* window) {
  // A renderer the player asked for by SDL_RENDER_DRIVER is taken as it is.
  const bool chosen_by_player = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!chosen_by_player && !has_render_node()) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return nullptr;
  }
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
    if (chosen_by_player || (draws_into_textures(r) && !is_software_opengl(r))) return r;
    SDL_DestroyRenderer(r);
  }
  // Without one the picture goes through the window's own framebuffer, never through
  // a texture of another renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return nullptr;
}

SDL_Renderer* software_renderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
  throw WindowStartFailure(sdl_failure("no renderer for the window"));
}

}  // namespace kv
