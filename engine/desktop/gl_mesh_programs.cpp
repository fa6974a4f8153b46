/*
 * Compiles the mesh shader for each combination of unlit, surface, lamp and water and stores the
 * programs by variant key. Get dereferences its slot without a check, so Build has to succeed
 * first.
 */
#include "engine/desktop/gl_mesh_programs.h"

namespace engine::desktop {

bool GlMeshPrograms::Build(GlDialect dialect, std::string* error) {
  for (int unlit = 0; unlit < 2; ++unlit)
    for (int surface = 0; surface < shaders::kMeshSurfaces; ++surface)
      for (int lamp = 0; lamp < 2; ++lamp)
        for (int water = 0; water < 2; ++water) {
          const shaders::MeshVariant variant =
              shaders::MeshVariant::For(unlit != 0, surface, lamp != 0, water != 0);
          std::unique_ptr<Program>& slot = programs_[variant.Key()];
          // Combinations that share a key are compiled once, and a Build repeated after a failure
          // goes on with the slots still empty.
          if (slot) continue;
          auto program = std::make_unique<Program>();
          const std::string defines = shaders::MeshVariantDefines(variant);
          std::string name = "mesh";
          // Line breaks in the defines become semicolons, so the variant's name fits on one line.
          for (char c : defines) name += c == '\n' ? ';' : c;
          if (!program->gl.Build(name, dialect, shaders::kMeshVertex, shaders::kMeshFragment, error,
                                 defines))
            return false;
          program->model = program->gl.Uniform("u_model");
          program->normal = program->gl.Uniform("u_normal");
          program->colour = program->gl.Uniform("u_colour");
          slot = std::move(program);
        }
  return true;
}

}  // namespace engine::desktop
