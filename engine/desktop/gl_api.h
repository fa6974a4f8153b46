#pragma once

// The OpenGL functions the renderer calls. On the desktop they come through
// libepoxy (OpenGL 3.3 core or OpenGL ES 3.0, whichever the window has); in
// the browser WebGL2 offers the OpenGL ES 3.0 functions directly.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
