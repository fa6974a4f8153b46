#pragma once

#include <memory>
#include <vector>

#include "engine/mesh.h"
#include "game/core/GameDefine.h"

// The procedural models of the ruin's pieces, built once and shared. All are
// centred on their tile (or their own point) with the floor at y = 0.
namespace WorldMeshes {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

// The open sides of the unturned land piece of `kind` (side i faces
// (i - 1) * 60 degrees): the straight passage joins 0 and 180 degrees, the
// curve 0 and 240, the dead end opens at 180.
std::vector<int> LandOpenSides(GameDefine::LANDTYPE kind);

// The tile floor, a hexagon of corner radius 11 with one side facing +z.
MeshPtr TileFloor();
// The water above a water tile's floor, up to the water's surface.
MeshPtr WaterBody();
// A land piece's stone: the floor and a wall on every side of the unturned
// model that is not in `open_sides` (side i faces (i - 1) * 60 degrees).
MeshPtr LandStone(const std::vector<int>& open_sides);
// The lighter path from the centre out through each open side.
MeshPtr LandPath(const std::vector<int>& open_sides);
// A relief: a slab standing on y = 0 with a raised emblem on its +z face.
MeshPtr Relief();
// A flat wall: a slab centred on its point, facing along z.
MeshPtr FlatWall();
// The small disc that marks a view point on the floor.
MeshPtr ViewPointDisc();
// The answer scene's stand-in for a creature.
MeshPtr CreatureMarker();

}  // namespace WorldMeshes
