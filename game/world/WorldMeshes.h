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
// The height of a land piece's floor above its tile: a pillar's top reaches
// the creatures' feet.
float LandFloorHeight(bool pillar);
// A land piece's stone: the floor (or a pillar up to the creatures' feet) and
// a wall on every side of the unturned model that is not in `open_sides`
// (side i faces (i - 1) * 60 degrees).
MeshPtr LandStone(const std::vector<int>& open_sides, bool pillar);
// The lighter path from the centre out through each open side.
MeshPtr LandPath(const std::vector<int>& open_sides, bool pillar);
// A relief's stone: a slab standing on y = 0 with a carved frame on its +z
// face (bevelled outside, a deep chamfer inside), around a sunken panel
// (centred on its own point) painted in the colour, the paint worn at its
// edges, that carries the colour's own raised figure: BLACK a square, BLUE a
// circle, GREEN a triangle, RED a diamond, WHITE a star, YELLOW a cross, as
// on the printed tiles and the pictures.
MeshPtr Relief();
// How far the relief's slab stands in front of its point, clear of the flat
// wall behind it; the panel goes 0.3 in front of that.
inline constexpr float kReliefSetForward = 0.65f;
// How far a relief's point stands from its water tile's centre.
inline constexpr float kReliefDistance = GameDefine::HEX_SIZE * 0.855f;
// The painted panel: its centre above the relief's foot, and its size.
inline constexpr float kReliefPanelCentre = 2.8f;
inline constexpr float kReliefPanelWidth = 5.4f;
inline constexpr float kReliefPanelHeight = 4.6f;
// In the relief's space: the bare stone in the shadow of the frame's lip,
// around the paint.
MeshPtr ReliefShadow();
// In the panel's space: the paint, and the painted face of the figure.
MeshPtr ReliefPanel();
MeshPtr ReliefFigure(int colour);
// In the panel's space: the figure's carved sides that face up (`facing` 0),
// across (1) or down (2), to be shaded as lit from above.
MeshPtr ReliefFigureSides(int colour, int facing);
// A flat wall: a slab around its point from the floor (12.85 below it) to 8
// above it, facing along z.
MeshPtr FlatWall();
// The small disc that marks a view point on the floor.
MeshPtr ViewPointDisc();
// A round column from the floor up to a creature's feet, for a creature that
// starts over the water.
MeshPtr Perch();
// The answer scene's stand-in for a creature.
MeshPtr CreatureMarker();

}  // namespace WorldMeshes
