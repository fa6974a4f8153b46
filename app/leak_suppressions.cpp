// In a sanitizer build, the libraries under the window keep allocations for
// the life of the process that are not ours to free: D-Bus (through SDL's
// desktop services), Mesa's drivers and their compiler, and fontconfig's
// caches. Without these the leak report at exit buries any leak of the game.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libglapi.so\n"
         "leak:libgallium\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libdrm\n"
         "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// SDL unloads the OpenGL library at exit, and with it Mesa's driver: the
// leak check that runs after that can no longer name the driver, and the
// suppressions above miss it. Libraries opened at run time stay loaded.
extern "C" int dlclose(void*) {
  return 0;
}
