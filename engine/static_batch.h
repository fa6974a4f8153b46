#pragma once

#include <vector>

namespace engine {

class Object;
class World;

// Merges the meshes shown by `pieces` and their active children into one mesh
// for each colour, lighting and surface (and for stone, height of the showing
// object's origin: the shading of a wall's foot reads the height above it),
// each on a new object named "static batch",
// and takes the merged meshes off the pieces (the pieces themselves stay, for
// whatever else they hold). A piece given here must never move, turn, change
// its colour or be hidden afterwards: the merged copy would not follow. The
// renderer then draws a whole ruin in a few calls instead of one a piece.
// Returns the new objects.
std::vector<Object*> StaticBatch(World& world, const std::vector<Object*>& pieces);

// The same merging into the space of `space`, which may move, turn and scale
// as it likes: the merged objects are its children. The pieces must keep
// their place relative to `space` and their colours, and stay shown; a
// creature made of parts that never move against its body is drawn so.
// The depth of the solid, lit stone ones of `batches` (made by StaticBatch)
// in one mesh, on a new object named "static occluder" that the renderer
// draws into the depth alone, before any colour; those batches then lay down
// no depth of their own. Its triangles face along the stone's normals and
// it is `closed`: the depth leaves out the faces turned from the eye. None
// for fewer than two of them.
Object* StaticOccluder(World& world, const std::vector<Object*>& batches);

std::vector<Object*> MergeMeshes(World& world, const std::vector<Object*>& pieces, Object* space);

}  // namespace engine
