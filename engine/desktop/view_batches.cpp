/*
 * Turns one view's mesh draws into a short list of draw calls. ShownIn picks the indices of the
 * draws to show, by group, frustum and distance; BatchSolid or BatchSeeThrough takes those
 * indices, has Measure fill in the distances and steps, sorts `order` and cuts it into runs.
 * DistanceStep decides both whether a draw is shown and which mesh it gets, so both stages need
 * the same eye. Distances stay squared throughout, and ties fall back on the draw index, so equal
 * input gives equal output.
 */
#include "engine/desktop/view_batches.h"

#include <algorithm>
#include <tuple>

namespace engine::desktop {

namespace {

float SquaredDistance(const MeshDraw& draw, glm::vec3 eye) {
  const glm::vec3 d = draw.centre - eye;
  return glm::dot(d, d);
}

// A limit of zero or less means no limit. With limit 10, a squared distance of 101 is beyond it
// and 100 is not.
bool Beyond(float limit, float squared_distance) {
  return limit > 0.0f && squared_distance > limit * limit;
}

// The key that decides whether two draws may share a call. The mesh comes apart from the draw
// because it depends on the distance: of two like draws, one may show its far mesh while the other
// shows its own.
auto LookOf(const Mesh* mesh, const MeshDraw& d) {
  return std::make_tuple(mesh, static_cast<int>(d.surface), d.unlit, d.closed, d.colour.r,
                         d.colour.g, d.colour.b, d.colour.a);
}

void Measure(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
             glm::vec3 eye, DrawBatches& out) {
  out.distance.resize(draws.size());
  out.far.resize(draws.size());
  // Only the entries named in `shown` are refreshed; the others may hold values of an earlier
  // frame, so read `distance` and `far` only for indices found in `order`.
  for (std::uint32_t i : shown) {
    out.distance[i] = SquaredDistance(draws[i], eye);
    out.far[i] = static_cast<std::uint8_t>(DistanceStep(draws[i], out.distance[i]));
  }
  out.order.assign(shown.begin(), shown.end());
  out.runs.clear();
}

// Splits `out.order` into runs of neighbours that `same` joins.
template <typename Same>
void MakeRuns(DrawBatches& out, Same same) {
  for (std::uint32_t i = 0; i < out.order.size(); ++i) {
    // Compares with the first member of the open run. Looks A A B A give the runs {0,2}, {2,1} and
    // {3,1}: like draws join only where the sort has made them neighbours.
    if (out.runs.empty() || !same(out.order[out.runs.back().first], out.order[i]))
      out.runs.push_back({i, 0});
    ++out.runs.back().count;
  }
}

}  // namespace

int DistanceStep(const MeshDraw& draw, float squared_distance) {
  // The farthest limit goes first, since a draw beyond both must give 2. With limits 10 and 30, a
  // squared distance of 400 gives 1 and 901 gives 2.
  if (Beyond(draw.farthest_distance, squared_distance)) return 2;
  return Beyond(draw.far_distance, squared_distance) ? 1 : 0;
}

const Mesh* MeshOfStep(const MeshDraw& draw, int step) {
  return step == 2 ? draw.farthest_mesh : step == 1 ? draw.far_mesh : draw.mesh;
}

Frustum::Frustum(const glm::mat4& m) {
  // glm stores columns, so after the transpose t[i] is row i of the matrix. A point is inside when
  // -w <= x, y, z <= w in clip space, which makes the planes row 3 plus and minus each axis row.
  const glm::mat4 t = glm::transpose(m);
  for (int axis = 0; axis < 3; ++axis) {
    planes[axis * 2] = t[3] + t[axis];
    planes[axis * 2 + 1] = t[3] - t[axis];
  }
  for (glm::vec4& p : planes) {
    // Sees compares plane values with a radius, so they must be true distances: the whole plane, w
    // included, is divided by the length of its normal.
    const float length = glm::length(glm::vec3(p));
    if (length > 0.0f) p /= length;
  }
}

bool Frustum::Sees(glm::vec3 centre, float radius) const {
  // A sphere is refused only when it lies wholly outside one plane, so a large one near a corner
  // may pass though it is out of sight.
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

void ShownIn(const Frustum& frustum, glm::vec3 eye, const std::vector<MeshDraw>& draws,
             std::vector<std::uint32_t>& shown) {
  ShownIn(frustum, eye, draws, {}, shown);
}

void ShownIn(const Frustum& frustum, glm::vec3 eye, const std::vector<MeshDraw>& draws,
             const std::vector<std::uint8_t>& pictured, std::vector<std::uint32_t>& shown) {
  shown.clear();
  const auto groups = static_cast<int>(pictured.size());
  for (std::uint32_t i = 0; i < draws.size(); ++i) {
    const MeshDraw& d = draws[i];
    // The range is checked before the lookup: a draw with a negative group, or one past the end of
    // `pictured`, goes on to the other tests.
    if (d.group >= 0 && d.group < groups && pictured[static_cast<std::size_t>(d.group)] != 0)
      continue;
    if (d.radius < 0.0f || !frustum.Sees(d.centre, d.radius)) continue;
    if (MeshOfStep(d, DistanceStep(d, SquaredDistance(d, eye))) == nullptr) continue;
    shown.push_back(i);
  }
}

void BatchSolid(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                glm::vec3 eye, Grouping grouping, DrawBatches& out) {
  Measure(draws, shown, eye, out);
  const std::vector<float>& distance = out.distance;
  // For Grouping::Mesh this one default draw lends its look to all, so the keys differ by mesh
  // alone.
  static const MeshDraw kAnyLook;
  auto look = [&](std::uint32_t i) {
    return LookOf(out.Shown(draws, i), grouping == Grouping::Mesh ? kAnyLook : draws[i]);
  };
  std::sort(out.order.begin(), out.order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const auto la = look(a), lb = look(b);
    // Look comes first, so that equal looks become neighbours for MakeRuns; distance then puts the
    // nearest of each look at the front.
    if (la != lb) return la < lb;
    return std::tie(distance[a], a) < std::tie(distance[b], b);
  });
  MakeRuns(out, [&](std::uint32_t a, std::uint32_t b) { return look(a) == look(b); });
  // Each run starts with its nearest member.
  std::sort(out.runs.begin(), out.runs.end(), [&](const DrawRun& a, const DrawRun& b) {
    // Only the runs move here. The ranges of `order` they name stay in place, so `first` no longer
    // rises from run to run.
    const std::uint32_t ia = out.order[a.first], ib = out.order[b.first];
    return std::tie(distance[ia], ia) < std::tie(distance[ib], ib);
  });
}

void BatchSeeThrough(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& shown,
                     glm::vec3 eye, DrawBatches& out) {
  Measure(draws, shown, eye, out);
  const std::vector<float>& distance = out.distance;
  std::sort(out.order.begin(), out.order.end(), [&](std::uint32_t a, std::uint32_t b) {
    // Distance outranks look, unlike in BatchSolid: look A at 9, B at 5 and A at 4 stay three
    // calls.
    if (distance[a] != distance[b]) return distance[a] > distance[b];
    return a < b;
  });
  MakeRuns(out, [&](std::uint32_t a, std::uint32_t b) {
    return LookOf(out.Shown(draws, a), draws[a]) == LookOf(out.Shown(draws, b), draws[b]);
  });
}

}  // namespace engine::desktop
