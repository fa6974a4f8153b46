/*
 * Copies the model and normals' matrices of the chosen draws, in the given order, into one buffer,
 * then points a mesh's vertex array at a slice of it so that one instanced call draws many copies.
 * Init has to come before the first Upload, and Upload before the Draw calls that read from it.
 */
#include "engine/desktop/gl_instances.h"

#include <cstring>

namespace engine::desktop {

namespace {

// A model matrix and a normals' matrix, column by column.
constexpr std::size_t kFloatsPerInstance = 16 + 9;
constexpr GLsizei kStride = kFloatsPerInstance * sizeof(float);

}  // namespace

GlInstances::~GlInstances() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlInstances::Init() {
  if (!buffer_) glGenBuffers(1, &buffer_);
}

void GlInstances::Upload(const std::vector<MeshDraw>& draws,
                         const std::vector<std::uint32_t>& order) {
  data_.resize(order.size() * kFloatsPerInstance);
  float* to = data_.data();
  for (std::uint32_t i : order) {
    std::memcpy(to, &draws[i].model[0][0], 16 * sizeof(float));
    std::memcpy(to + 16, &draws[i].normal_matrix[0][0], 9 * sizeof(float));
    to += kFloatsPerInstance;
  }
  // With nothing to send the buffer keeps its earlier contents, which is harmless as long as no
  // Draw asks for placements from an empty order.
  if (data_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(),
               GL_STREAM_DRAW);
}

void GlInstances::Draw(const GlMeshCache::Entry& mesh, std::uint32_t first, std::uint32_t count) {
  if (count == 0) return;
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The slice is chosen by moving the attribute pointers, so they are set anew for each call. With
  // 25 floats an instance, first = 3 starts at byte 3 * 100 = 300.
  const std::size_t base = static_cast<std::size_t>(first) * kStride;
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(kModelAttribute + c);
    glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
    glVertexAttribDivisor(kModelAttribute + c, 1);
  }
  for (GLuint c = 0; c < 3; ++c) {
    glEnableVertexAttribArray(kNormalAttribute + c);
    glVertexAttribPointer(kNormalAttribute + c, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(base + (16 + c * 3) * sizeof(float)));
    glVertexAttribDivisor(kNormalAttribute + c, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
}

}  // namespace engine::desktop
