#include "engine/desktop/view_batches.h"

#include <algorithm>
#include <tuple>

namespace engine::desktop {

namespace {

auto LookOf(const MeshDraw& d) {
  return std::make_tuple(d.mesh, static_cast<int>(d.surface), d.unlit, d.colour.r, d.colour.g,
                         d.colour.b, d.colour.a);
}

bool SameGroup(const MeshDraw& a, const MeshDraw& b, Grouping grouping) {
  if (grouping == Grouping::Mesh) return a.mesh == b.mesh;
  return LookOf(a) == LookOf(b);
}

void MeasureDistances(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                      glm::vec3 eye, DrawBatches& out) {
  out.distance.resize(draws.size());
  for (std::uint32_t i : shown) {
    const glm::vec3 d = draws[i].centre - eye;
    out.distance[i] = glm::dot(d, d);
  }
}

}  // namespace

Frustum::Frustum(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  const glm::vec4 rows[4] = {t[0], t[1], t[2], t[3]};
  for (int axis = 0; axis < 3; ++axis) {
    planes[axis * 2] = rows[3] + rows[axis];
    planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
  for (glm::vec4& p : planes) {
    const float length = glm::length(glm::vec3(p));
    if (length > 0.0f) p /= length;
  }
}

bool Frustum::Sees(glm::vec3 centre, float radius) const {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

void ShownIn(const Frustum& frustum, const std::vector<MeshDraw>& draws,
             std::vector<std::uint32_t>& shown) {
  shown.clear();
  for (std::uint32_t i = 0; i < draws.size(); ++i)
    if (draws[i].radius >= 0.0f && frustum.Sees(draws[i].centre, draws[i].radius))
      shown.push_back(i);
}

void BatchSolid(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                glm::vec3 eye, Grouping grouping, DrawBatches& out) {
  MeasureDistances(draws, shown, eye, out);
  out.order.assign(shown.begin(), shown.end());
  const std::vector<float>& distance = out.distance;
  std::sort(out.order.begin(), out.order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const MeshDraw& da = draws[a];
    const MeshDraw& db = draws[b];
    if (grouping == Grouping::Mesh) {
      if (da.mesh != db.mesh) return std::less<const Mesh*>()(da.mesh, db.mesh);
    } else if (LookOf(da) != LookOf(db)) {
      return LookOf(da) < LookOf(db);
    }
    return std::tie(distance[a], a) < std::tie(distance[b], b);
  });
  out.runs.clear();
  for (std::uint32_t i = 0; i < out.order.size(); ++i) {
    if (out.runs.empty() ||
        !SameGroup(draws[out.order[out.runs.back().first]], draws[out.order[i]], grouping))
      out.runs.push_back({i, 0});
    ++out.runs.back().count;
  }
  // Each run starts with its nearest member.
  std::sort(out.runs.begin(), out.runs.end(), [&](const DrawRun& a, const DrawRun& b) {
    const std::uint32_t ia = out.order[a.first], ib = out.order[b.first];
    return std::tie(distance[ia], ia) < std::tie(distance[ib], ib);
  });
}

void BatchSeeThrough(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                     glm::vec3 eye, DrawBatches& out) {
  MeasureDistances(draws, shown, eye, out);
  out.order.assign(shown.begin(), shown.end());
  const std::vector<float>& distance = out.distance;
  std::sort(out.order.begin(), out.order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (distance[a] != distance[b]) return distance[a] > distance[b];
    return a < b;
  });
  out.runs.clear();
  for (std::uint32_t i = 0; i < out.order.size(); ++i) {
    if (out.runs.empty() ||
        !SameGroup(draws[out.order[i - 1]], draws[out.order[i]], Grouping::Look))
      out.runs.push_back({i, 0});
    ++out.runs.back().count;
  }
}

}  // namespace engine::desktop
