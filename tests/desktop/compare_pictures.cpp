// Compares a screenshot with its reference picture: a pixel differs when one
// of its colour channels is further off than the tolerance, and the pictures
// match when few enough pixels differ. Software rendering with a different
// build or CPU may move an edge by a pixel; a changed look moves many.
//
//   tuvrel_compare_pictures REFERENCE ACTUAL [TOLERANCE [SHARE]]
//
// TOLERANCE is in channel steps (0..255, 24 unless told), SHARE the fraction
// of pixels that may differ (0.01 unless told). Exit code 0 when they match,
// 1 when not, 2 when a picture cannot be read.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

struct Picture {
  int w = 0, h = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> rgba{nullptr, &stbi_image_free};
  const unsigned char* At(int x, int y) const {
    return rgba.get() + (static_cast<std::size_t>(y) * w + x) * 4;
  }
};

bool Load(const char* path, Picture* picture) {
  int channels = 0;
  picture->rgba.reset(stbi_load(path, &picture->w, &picture->h, &channels, 4));
  if (!picture->rgba) {
    std::fprintf(stderr, "cannot read the picture \"%s\": %s\n", path, stbi_failure_reason());
    return false;
  }
  return true;
}

bool ReadNumber(const char* text, double low, double high, double* out) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || value < low || value > high) return false;
  *out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: %s REFERENCE ACTUAL [TOLERANCE [SHARE]]\n", argv[0]);
    return 2;
  }
  double tolerance = 24.0, share = 0.01;
  if (argc > 3 && !ReadNumber(argv[3], 0.0, 255.0, &tolerance)) {
    std::fprintf(stderr, "TOLERANCE needs a number from 0 to 255, not \"%s\"\n", argv[3]);
    return 2;
  }
  if (argc > 4 && !ReadNumber(argv[4], 0.0, 1.0, &share)) {
    std::fprintf(stderr, "SHARE needs a number from 0 to 1, not \"%s\"\n", argv[4]);
    return 2;
  }
  Picture reference, actual;
  if (!Load(argv[1], &reference) || !Load(argv[2], &actual)) return 2;
  if (reference.w != actual.w || reference.h != actual.h) {
    std::fprintf(stderr, "\"%s\" is %dx%d but its reference \"%s\" is %dx%d\n", argv[2], actual.w,
                 actual.h, argv[1], reference.w, reference.h);
    return 1;
  }
  long long differing = 0;
  int worst = 0;
  for (int y = 0; y < reference.h; ++y)
    for (int x = 0; x < reference.w; ++x) {
      const unsigned char* a = reference.At(x, y);
      const unsigned char* b = actual.At(x, y);
      int off = 0;
      for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(a[c] - b[c]));
      worst = std::max(worst, off);
      if (off > tolerance) ++differing;
    }
  const double pixels = static_cast<double>(reference.w) * reference.h;
  const double fraction = static_cast<double>(differing) / pixels;
  std::printf(
      "%s: %lld of %.0f pixels differ by more than %.0f (%.3f%%, %.3f%% allowed); "
      "the largest difference is %d\n",
      argv[2], differing, pixels, tolerance, fraction * 100.0, share * 100.0, worst);
  const int code = fraction <= share ? 0 : 1;
  return code;
}
