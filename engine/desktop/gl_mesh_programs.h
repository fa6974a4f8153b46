#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/desktop/gl_program.h"
#include "engine/desktop/gl_shaders.h"

namespace engine::desktop {

// The mesh shader compiled once for each of its variants, all at start, so
// that a missing driver feature shows before the first frame.
class GlMeshPrograms {
 public:
  struct Program {
    GlProgram gl;
    GLint model = -1, normal = -1, colour = -1;
    // The view whose uniforms it holds (they stay with the program).
    long long prepared_for = -1;
  };

  // False with `error` naming the variant that does not build.
  bool Build(GlDialect dialect, std::string* error);
  Program& Get(const shaders::MeshVariant& variant) { return *programs_[variant.Key()]; }

 private:
  std::array<std::unique_ptr<Program>, shaders::kMeshVariantKeys> programs_;
};

}  // namespace engine::desktop
