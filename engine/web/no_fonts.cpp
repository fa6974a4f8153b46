// The browser has no font files of the system's to draw with: until the
// texts come from the game's own prepared glyphs, the library opens no font
// and the renderer leaves texts out.
#include "engine/desktop/fonts.h"

namespace engine::desktop {

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Open(const std::string&, std::string* error) {
  if (error) *error = "no fonts in the browser yet: texts are not drawn";
  return false;
}

}  // namespace engine::desktop
