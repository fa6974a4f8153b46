#pragma once

#include "engine/desktop/pixel_region.h"

namespace engine::desktop {

// Shows a part of the window's back buffer on the screen without swapping
// the buffers, so that the back buffer keeps the frame and the next one
// need only draw what changes. Offered by X windows whose OpenGL can copy a
// part of the back buffer to the front; elsewhere not at all.
class WindowPartCopy {
 public:
  // Needs the window's context current; false when the window cannot.
  bool Open();
  bool available() const { return copy_ != nullptr; }
  // Shows `part` of the back buffer (origin at the bottom left).
  void Show(const PixelRegion& part) const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                int height);
  CopyFunction copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace engine::desktop
