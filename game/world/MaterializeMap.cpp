/*
 * Builds the selected stage out of template copies when its object is created. OnCreate loads the
 * map, indexes its tiles, copies a piece for every tile, merges those pieces and places the
 * creatures last. The tile methods share still_pieces_, which collects whatever may be merged;
 * view points, creatures and their perches stay out of it. The scene decides the template folder,
 * and the answer scene gets no flat walls, stone tint or creature set-up. Questions of tile
 * geometry go to HexGrid.
 */
#include "game/world/MaterializeMap.h"

#include "engine/math.h"
#include "engine/static_batch.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"
#include "game/creatures/DozoDozoGenerator.h"
#include "game/world/HexGrid.h"
#include "game/world/MapLoader.h"
#include "game/world/RoomTint.h"
#include "game/world/StageFaultNotice.h"
#include "game/world/ViewPointProperty.h"
#include "game/world/WorldMeshes.h"

namespace {

using GameDefine::LANDTYPE;

constexpr float kWallDistance = GameDefine::HEX_SIZE * 0.85f;
// Needs only to land closest to the neighbour's centre, since CanPlaceWall takes the tile nearest
// to this point.
constexpr float kNeighbourDistance = GameDefine::HEX_SIZE * 1.75f;
constexpr float kWallRise = 12.85f;
// Just 0.15 above the wall's own point, so a wall's aim toward the tile's axis is almost level.
constexpr float kWallAimRise = 13.0f;
// A creature that starts on a water tile stands this far from its centre,
// toward its next tile: the eye over a view point (a water tile's centre) then
// passes beside it at every height, through the descent, the dives and every
// hop and spin. Creatures keep within 2.6 units of their own vertical axis.
constexpr float kWaterStandAside = GameDefine::DOZO_CURVE_ADJUST;
constexpr const char* kFlatWall = "Game/wall_flat";

// The room's own stone colour on a piece built from a template.
void TintStone(engine::Object* piece, glm::vec3 tile_centre) {
  if (auto* renderer = piece->Get<engine::MeshRenderer>())
    renderer->colour *= glm::vec4(room_tint::StoneTint(tile_centre), 1.0f);
}
constexpr const char* kPerch = "Game/perch";
constexpr const char* kViewPoint = "Abstract/ViewPoint";

// The index is the colour number stored in a block: 0 is wall_black, 3 is wall_red. The order and
// the count must agree with the range check in GetWallName.
constexpr const char* kReliefNames[] = {"wall_black", "wall_blue",  "wall_green",
                                        "wall_red",   "wall_white", "wall_yellow"};

}  // namespace

void MaterializeMap::OnCreate() {
  auto* loader = object()->Get<MapLoader>();
  if (!loader) {
    GiveUp("object '" + object()->name() + "' has no MapLoader");
    return;
  }
  const int level = Condition::selected_level;
  // Read into a local first, so that a refused map leaves the member empty and is_built false.
  Map loaded;
  std::string error;
  if (!loader->TryGetMapDataByLevel(level, loaded, error)) {
    GiveUp(error);
    return;
  }
  map = std::move(loaded);
  // Comes after the move, when the tiles are in the member, and before CreateTiles, whose wall
  // checks look neighbours up here.
  tiles_.emplace(map.blocks);
  CreateTiles(map.blocks);
  // The tiles, reliefs and walls never move: drawn as a few merged meshes,
  // their depth as one.
  engine::StaticOccluder(world(), engine::StaticBatch(world(), still_pieces_));
  still_pieces_.clear();
  LocateMonster();
  is_built = true;
}

// The notice goes up before the scene change because it has to outlive this scene. Without a
// SceneLoader the game stays where it is, with the notice showing.
void MaterializeMap::GiveUp(const std::string& error) {
  world().Log("ERROR!! cannot build the ruin: " + error);
  StageFaultNotice::Show(world());
  if (SceneLoader* loader = SceneLoader::Find())
    loader->ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::BASIC);
}

bool MaterializeMap::IsAnswerScene() const {
  return world().active_scene() == static_cast<int>(GameDefine::SCENE::ANSWER);
}

std::string MaterializeMap::Folder() const {
  return IsAnswerScene() ? "Answer" : "Game";
}

void MaterializeMap::CreateTiles(const std::vector<Block>& blocks) {
  for (const Block& block : blocks) {
    const glm::vec3 pos = GetBlockPosition(block);
    if (block.isWater)
      CreateWaterBlock(block, pos);
    else
      CreateLandBase(block, pos);
  }
}

// A viewNo of -1 means no view point. The position of an entry in colors is the side it belongs
// to, and -1 leaves that side bare: {-1, 3} puts wall_red on side 1 only. Skipping -1 here keeps
// GetWallName from logging it and returning white.
void MaterializeMap::CreateWaterBlock(const Block& block, glm::vec3 pos) {
  if (block.viewNo != -1) CreateViewPoint(block, pos);
  still_pieces_.push_back(world().Copy(Folder() + "/water", pos));
  for (std::size_t i = 0; i < block.colors.size(); ++i) {
    if (block.colors[i] == -1) continue;
    const glm::vec3 p =
        pos + HexGrid::SideOffset(static_cast<int>(i), WorldMeshes::kReliefDistance);
    engine::Object* relief = world().Copy(GetWallName(block.colors[i]), p);
    relief->LookAt(pos);
    still_pieces_.push_back(relief);
  }
  if (!IsAnswerScene()) CreateLandWall(pos);
}

// Each side uses two points: w, where the wall would stand, and s, at the tile's own height, where
// the neighbour is looked for.
void MaterializeMap::CreateLandWall(glm::vec3 pos) {
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 w = pos + HexGrid::SideOffset(i, kWallDistance) + glm::vec3(0, kWallRise, 0);
    const glm::vec3 s = pos + HexGrid::SideOffset(i, kNeighbourDistance);
    if (!CanPlaceWall(pos, s)) continue;
    engine::Object* wall = world().Copy(kFlatWall, w);
    wall->LookAt(pos + glm::vec3(0, kWallAimRise, 0));
    TintStone(wall, pos);
    still_pieces_.push_back(wall);
  }
}

// Water or nothing across the side always gets a wall. For land, the side is worked out from this
// tile toward the neighbour and then flipped, because the neighbour's gates are counted from its
// own centre; a '0' there means that no passage comes through.
bool MaterializeMap::CanPlaceWall(glm::vec3 pos, glm::vec3 search_pos) const {
  const Block* neighbour =
      tiles_ ? tiles_->Nearest(search_pos) : GetNearestBlock(map.blocks, search_pos);
  if (!neighbour || neighbour->isWater) return true;
  const std::string bits = HexGrid::BitString(GetLandNumber(neighbour->gates));
  const int side = GetLandBitIndex(search_pos.x - pos.x, search_pos.z - pos.z);
  return bits[static_cast<std::size_t>(ConvertOppositeIndex(side))] == '0';
}

// The gates decide both the shape and its turn. Gates that match no passage still get an unturned
// dead end, so the tile is not left as a hole, and the log records it.
void MaterializeMap::CreateLandBase(const Block& block, glm::vec3 pos) {
  if (auto passage = HexGrid::FindPassage(GetLandNumber(block.gates))) {
    InstantiateLandBlock(passage->kind, pos, passage->turn_number);
    return;
  }
  InstantiateLandBlock(LANDTYPE::DEAD_END, pos, 0);
  world().Log("ERROR!! no_land");
}

// An angleNum of 2 turns the piece 120 degrees about the world's vertical axis. The piece also
// joins still_pieces_, so it must have its final place and colour before OnCreate merges the list.
engine::Object* MaterializeMap::InstantiateLandBlock(LANDTYPE type, glm::vec3 pos, int angleNum) {
  engine::Object* piece = world().Copy(GetFileNameByLandType(type), pos);
  piece->Rotate(glm::vec3(0.0f, static_cast<float>(angleNum) * 60.0f, 0.0f), engine::Space::World);
  if (!IsAnswerScene()) TintStone(piece, pos);
  still_pieces_.push_back(piece);
  return piece;
}

std::string MaterializeMap::GetFileNameByLandType(LANDTYPE type) const {
  switch (type) {
    case LANDTYPE::STRAIGHT:
      return Folder() + "/land_straight";
    case LANDTYPE::CURVE:
      return Folder() + "/land_curve";
    default:
      return Folder() + "/land_dead_end";
  }
}

std::string MaterializeMap::GetWallName(std::optional<int> colorNum) const {
  // Keeps the index inside kReliefNames; an absent colour takes the same way out.
  if (!colorNum || *colorNum < 0 || *colorNum > 5) {
    world().Log("ERROR!! no wall");
    return Folder() + "/wall_white";
  }
  return Folder() + "/" + kReliefNames[*colorNum];
}

// Blocks count view points from 0 and ViewPointProperty from 1, so viewNo 0 becomes number 1.
void MaterializeMap::CreateViewPoint(const Block& block, glm::vec3 pos) {
  engine::Object* point = world().Copy(kViewPoint, pos);
  // Unsigned, so that the largest index wraps instead of overflowing.
  const int number = static_cast<int>(static_cast<unsigned>(block.viewNo) + 1u);
  if (auto* property = point->Get<ViewPointProperty>()) property->SetUp(number, IsAnswerScene());
}

// Every creature gets a seed, even one whose first step is no valid tile; that one stays at the
// fallback point and is not set up. For the others the curve adjustment comes first and the step
// aside on water is added to it.
void MaterializeMap::LocateMonster() {
  const glm::vec3 curve_adjust(0.0f, 0.0f, GameDefine::DOZO_CURVE_ADJUST);
  for (std::size_t i = 0; i < map.monsters.size(); ++i) {
    const int m = static_cast<int>(i);
    engine::Object* seed = world().Copy(Folder() + "/dizuradu_seed", GetMonsterPosition(map, m, 0));
    const std::vector<int>& steps = map.monsters[i].steps;
    if (steps.empty() || steps[0] < 0 || static_cast<std::size_t>(steps[0]) >= map.blocks.size())
      continue;
    const Block& start = map.blocks[static_cast<std::size_t>(steps[0])];
    seed->SetPosition(seed->Position() +
                      GetAdjustDirctionIfCurve(GetLandNumber(start.gates), curve_adjust));
    // In the answer scene a seed only marks the starting place.
    if (IsAnswerScene()) continue;
    const glm::vec3 next = GetMonsterPosition(map, m, 1);
    if (start.isWater) {
      seed->SetPosition(seed->Position() + StandAside(seed->Position(), next));
      // It stands on a column of stone rising out of the water.
      glm::vec3 foot = seed->Position();
      // Only the copy is lowered, so the creature keeps its height above the column.
      foot.y = GameDefine::MAP_BOTTOM_HEIGHT;
      if (engine::Resources::FindTemplate(kPerch)) world().Copy(kPerch, foot);
    }
    if (auto* generator = seed->Get<DozoDozoGenerator>()) generator->SetUp(next, m, true);
  }
}

// Height is dropped so that the shift is purely sideways, and the length is tested before
// normalising, which would divide by zero. A next tile straight along +x gives (kWaterStandAside,
// 0, 0).
glm::vec3 MaterializeMap::StandAside(glm::vec3 pos, glm::vec3 next) {
  glm::vec3 toward(next.x - pos.x, 0.0f, next.z - pos.z);
  // A path that stays on its tile, or has no next step there, steps forward.
  if (glm::length(toward) < 1e-3f) toward = glm::vec3(0.0f, 0.0f, 1.0f);
  return glm::normalize(toward) * kWaterStandAside;
}

// Creature, step and tile index are each checked before use, so callers may ask for a step past
// the end. Teleportation also uses this to choose the first view.
glm::vec3 MaterializeMap::GetMonsterPosition(const Map& map, int monster_id, int step_id) {
  const glm::vec3 fallback(0.0f, GameDefine::DOZO_HEIGHT, 0.0f);
  if (monster_id < 0 || static_cast<std::size_t>(monster_id) >= map.monsters.size())
    return fallback;
  const std::vector<int>& steps = map.monsters[static_cast<std::size_t>(monster_id)].steps;
  if (step_id < 0 || static_cast<std::size_t>(step_id) >= steps.size()) return fallback;
  const int id = steps[static_cast<std::size_t>(step_id)];
  if (id < 0 || static_cast<std::size_t>(id) >= map.blocks.size()) return fallback;
  glm::vec3 pos = GetBlockPosition(map.blocks[static_cast<std::size_t>(id)]);
  pos.y = GameDefine::DOZO_HEIGHT;
  return pos;
}

int MaterializeMap::GetLandNumber(const std::vector<bool>& flags) {
  return HexGrid::GetLandNumber(flags);
}

// Not static like its neighbours, because HexGrid takes the world here.
LANDTYPE MaterializeMap::GetLandTypeByGates(const std::vector<bool>& gates) const {
  return HexGrid::GetLandTypeByGates(gates, world());
}

glm::vec3 MaterializeMap::GetBlockPosition(const Block& block) {
  return HexGrid::GetBlockPosition(block);
}

glm::vec3 MaterializeMap::GetBlockPosition(const std::vector<Block>& blocks, int id) {
  return HexGrid::GetBlockPosition(blocks, id);
}

glm::vec3 MaterializeMap::GetAdjustDirctionIfCurve(int num, glm::vec3 v) {
  return HexGrid::GetAdjustDirctionIfCurve(num, v);
}

int MaterializeMap::GetLandBitIndex(float dx, float dz) {
  return HexGrid::GetLandBitIndex(dx, dz);
}

int MaterializeMap::ConvertOppositeIndex(int index) {
  return HexGrid::ConvertOppositeIndex(index);
}

// CanPlaceWall comes here only while tiles_ is unset, and reads null as no neighbour.
const Block* MaterializeMap::GetNearestBlock(const std::vector<Block>& blocks, glm::vec3 pos) {
  return HexGrid::GetNearestBlock(blocks, pos);
}
