// The browser has no font files of the system's to open: until the texts
// come from the game's own prepared glyphs, the browser's own fonts draw
// them on a canvas (canvas_text.h) and the library opens none.
#include "engine/desktop/fonts.h"

namespace engine::desktop {

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Open(const std::string&, std::string*) {
  return true;
}

}  // namespace engine::desktop
