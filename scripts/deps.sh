# Installs the Debian packages named in "$@" that are missing (sourced by the
# other scripts).
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libglm-dev nlohmann-json3-dev
                libsdl2-dev libsdl2-mixer-dev libepoxy-dev libstb-dev
                libfontconfig-dev fonts-noto-cjk fonts-dejavu-core libgl1-mesa-dri
                espeak-ng)
# The drawing tests run in a virtual X server with Mesa's software renderer;
# scripts/tidy runs clang-tidy.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang-tidy)
# The play kit (tools/kit) draws its PDF with Cairo and Pango; its tests read
# the PDF back with poppler's tools.
BUILD_PACKAGES+=(libcairo2-dev libpango1.0-dev)
TEST_PACKAGES+=(poppler-utils)
# The fuzz targets (fuzz/, scripts/fuzz) are built with clang's libFuzzer.
TEST_PACKAGES+=(clang)
# The glyph atlases of the texts (tools/glyphs): FreeType draws the letters,
# HarfBuzz measures their kerning, libpng writes the atlases.
BUILD_PACKAGES+=(libfreetype-dev libharfbuzz-dev libpng-dev)
# The web build (scripts/web): Emscripten with Debian's acorn for its
# optimizer, the stb headers, openssl for the self-made certificate; its
# tests play the pages in headless chromium, driven with python3-websocket.
WEB_PACKAGES=(emscripten node-acorn libstb-dev openssl)
WEB_TEST_PACKAGES=(chromium python3-websocket)
# The look's screenshots (scripts/look-shots, docs/LOOK.md) drive the game's
# head and jumps in a virtual X server; they are taken by hand, not in tests.
LOOK_PACKAGES=(xvfb xdotool)
