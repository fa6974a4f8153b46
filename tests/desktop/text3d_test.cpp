#include <algorithm>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace desktop_test {
namespace {

// A row of one letter repeated, far enough that its picture is read many
// times smaller than it was drawn: each letter keeps about the same ink,
// as on a sign across the room or in one eye of the cardboard view. Read
// from scattered pixels of the picture, some letters lose a stroke.
TEST_F(DesktopTest, AFarTextKeepsEveryLetter) {
  constexpr int kLetters = 8;
  Open();
  Show(1, [](engine::World& w) {
    AddCamera(w, {0, 0, -10}, {0, 0, 0}, glm::vec4(0, 0, 0, 1));
    engine::Object* o = w.CreateObject("sign");
    o->LookAt({0, 0, -10});
    auto* text = o->Add<engine::Text3D>();
    text->text = std::string(kLetters, 'H');
    text->character_size = 0.9f;
  });
  const auto pixels = Pixels();
  std::vector<long> columns(kWidth, 0);  // green summed down each column
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) columns[x] += pixels.At(x, y).g;
  int first = 0, last = kWidth - 1;
  while (first < kWidth && columns[first] < 40) ++first;
  while (last > first && columns[last] < 40) --last;
  ASSERT_GT(last - first, kLetters * 4) << "the text is wide enough to tell its letters apart";
  // The letters' places: the end letters' centres of ink, found in the
  // first and last eighth of the row, and even steps between them.
  auto ink_between = [&](float lo, float hi, float* centre) {
    float sum = 0.0f, moment = 0.0f;
    for (int x = first; x <= last; ++x) {
      const float w = std::max(0.0f, std::min<float>(x + 1, hi) - std::max<float>(x, lo));
      sum += w * static_cast<float>(columns[x]);
      moment += w * static_cast<float>(columns[x]) * (x + 0.5f);
    }
    if (centre != nullptr) *centre = moment / std::max(sum, 1.0f);
    return sum;
  };
  const float rough = static_cast<float>(last - first + 1) / kLetters;
  float left = 0.0f, right = 0.0f;
  ink_between(first, first + rough, &left);
  ink_between(last + 1 - rough, last + 1, &right);
  const float advance = (right - left) / (kLetters - 1);
  std::vector<float> ink(kLetters, 0.0f);
  for (int k = 0; k < kLetters; ++k) {
    const float centre = left + k * advance;
    ink[k] = ink_between(centre - advance / 2, centre + advance / 2, nullptr);
  }
  const auto [least, most] = std::minmax_element(ink.begin(), ink.end());
  std::string seen;
  for (float i : ink) seen += std::to_string(static_cast<int>(i)) + " ";
  EXPECT_GT(*least, *most * 0.75f) << seen;
}

}  // namespace
}  // namespace desktop_test
