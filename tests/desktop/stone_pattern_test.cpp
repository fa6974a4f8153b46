#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "engine/desktop/stone_pattern.h"

namespace {

namespace pattern = engine::desktop::stone_pattern;

constexpr int kSize = 256;

const pattern::Picture& Stone() {
  static const pattern::Picture picture = pattern::Stone(kSize);
  return picture;
}

int At(int x, int y, int channel) {
  const pattern::Picture& p = Stone();
  return p.data[(static_cast<std::size_t>((y + kSize) % kSize) * kSize + (x + kSize) % kSize) * 4 +
                channel];
}

// The wear (channels 1 and 3) is smooth grain: where the picture repeats it
// must go on as smoothly as anywhere inside, or every wall shows a seam.
TEST(StonePattern, TheWearGoesOnSmoothlyWhereThePictureRepeats) {
  for (int channel : {1, 3}) {
    int inside = 0, seam = 0;
    for (int i = 0; i < kSize; ++i)
      for (int j = 1; j < kSize; ++j) {
        inside = std::max({inside, std::abs(At(j, i, channel) - At(j - 1, i, channel)),
                           std::abs(At(i, j, channel) - At(i, j - 1, channel))});
      }
    for (int i = 0; i < kSize; ++i)
      seam = std::max({seam, std::abs(At(0, i, channel) - At(kSize - 1, i, channel)),
                       std::abs(At(i, 0, channel) - At(i, kSize - 1, channel))});
    EXPECT_GT(inside, 0) << "channel " << channel << " has no grain";
    EXPECT_LE(seam, inside) << "channel " << channel;
  }
}

// Texels of the wall's and the floor's blocks: at the middle of each block,
// and on the joint at its left end, each course shifted half a block.
struct Samples {
  std::vector<int> middles, joints;
};

Samples BlockSamples(glm::ivec2 blocks, int channel) {
  Samples s;
  const float wide = static_cast<float>(kSize) / static_cast<float>(blocks.x);
  const float high = static_cast<float>(kSize) / static_cast<float>(blocks.y);
  for (int row = 0; row < blocks.y; ++row)
    for (int column = 0; column < blocks.x; ++column) {
      const float start = (static_cast<float>(column) - 0.5f * static_cast<float>(row % 2)) * wide;
      const int y = static_cast<int>((static_cast<float>(row) + 0.5f) * high);
      s.middles.push_back(At(static_cast<int>(start + 0.5f * wide), y, channel));
      s.joints.push_back(At(static_cast<int>(std::floor(start)), y, channel));
    }
  return s;
}

double Mean(const std::vector<int>& v) {
  return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

TEST(StonePattern, JointsRunBetweenStaggeredBlocksOfTheirOwnTones) {
  const struct {
    glm::ivec2 blocks;
    int channel;
  } faces[] = {{pattern::kWallBlocks, 0}, {pattern::kFloorBlocks, 2}};
  for (const auto& face : faces) {
    const Samples s = BlockSamples(face.blocks, face.channel);
    EXPECT_LT(Mean(s.joints), 0.7 * Mean(s.middles)) << "channel " << face.channel;
    const auto [low, high] = std::minmax_element(s.middles.begin(), s.middles.end());
    EXPECT_GT(*high - *low, 20) << "channel " << face.channel << ": the blocks look all alike";
  }
}

}  // namespace
