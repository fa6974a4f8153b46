/*
 * Copies rectangles of the back buffer to the front through a GLX extension. Open looks up the
 * functions, notes the current display and drawable, and sets `copy_` only once every check has
 * passed; Show uses all three and does nothing while `copy_` is null. Display and drawable stay as
 * they were at Open, so it has to run again when the drawable changes.
 */
#include "engine/desktop/window_part_copy.h"

#include <string_view>

#include <SDL.h>

namespace engine::desktop {

namespace {

constexpr int kGlxScreen = 0x800C;  // glXQueryContext's attribute of the screen

// The window system's functions are looked up, not linked: the game builds
// and runs where there is none.
template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

bool WindowPartCopy::Open() {
  // Cleared first, so that a failed second Open does not leave the former function in use.
  copy_ = nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return false;
  const auto current_display = Find<void* (*)()>("glXGetCurrentDisplay");
  const auto current_drawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
  const auto current_context = Find<void* (*)()>("glXGetCurrentContext");
  const auto query_context = Find<int (*)(void*, void*, int, int*)>("glXQueryContext");
  const auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
  const auto copy = Find<CopyFunction>("glXCopySubBufferMESA");
  if (!current_display || !current_drawable || !current_context || !query_context || !extensions ||
      !copy)
    return false;
  display_ = current_display();
  drawable_ = current_drawable();
  void* context = current_context();
  int screen = 0;
  // glXQueryContext returns zero when it has filled in `screen`.
  if (display_ == nullptr || drawable_ == 0 || context == nullptr ||
      query_context(display_, context, kGlxScreen, &screen) != 0)
    return false;
  // A found address is no proof of support, as GLX may return one for a function the display does
  // not offer; the extension list decides.
  const char* offered = extensions(display_, screen);
  // A whole word of the list.
  const std::string_view list = offered != nullptr ? offered : "";
  const std::string_view name = "GLX_MESA_copy_sub_buffer";
  for (std::size_t at = list.find(name); at != std::string_view::npos;
       at = list.find(name, at + 1)) {
    // A longer name that merely contains this one is passed over, and the search goes on one
    // character later.
    const std::size_t end = at + name.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) {
      copy_ = copy;
      return true;
    }
  }
  return false;
}

void WindowPartCopy::Show(const PixelRegion& part) const {
  if (copy_ == nullptr) return;
  for (const PixelRect& rect : part.rects()) {
    // glXCopySubBufferMESA also counts from the bottom left, so no flip is needed.
    const glm::ivec2 size = rect.size();
    copy_(display_, drawable_, rect.min.x, rect.min.y, size.x, size.y);
  }
}

}  // namespace engine::desktop
