/*
 * Turns the text a player gives into a ViewerProfile and keeps that profile as integers in the
 * settings store. PickViewerForPage settles which text counts and hands it to PickViewer, which
 * either reads the kept profile through LoadViewer or resolves the text through ChooseViewer and
 * writes the result back with SaveViewer. Saving and loading share the keys and the fixed-point
 * scale, so a change to one needs the same change in the other. A text that cannot be resolved
 * leaves the store untouched and comes back as an error beside the fallback profile.
 */
#include "engine/viewer/viewer_choice.h"

#include <cmath>

#include "engine/settings_store.h"
#include "engine/viewer/viewer_link.h"

namespace engine::viewer {

namespace {

// The store holds integers: which viewer (0 the default, 1.. the next
// built-in ones, -1 one's own), and for one's own its numbers in millionths
// (micrometres, millionths of a degree or of a coefficient).
constexpr const char* kChoiceKey = "viewer_choice";
constexpr int kOwnViewer = -1;
constexpr float kScale = 1e6f;

const char* const kLengthKeys[] = {"viewer_inter_lens_um", "viewer_screen_to_lens_um",
                                   "viewer_tray_to_lens_um"};
const char* const kAngleKeys[] = {"viewer_fov_outer_udeg", "viewer_fov_inner_udeg",
                                  "viewer_fov_bottom_udeg", "viewer_fov_top_udeg"};
constexpr const char* kAlignmentKey = "viewer_alignment";
constexpr const char* kCoefficientCountKey = "viewer_distortion_count";
const char* const kCoefficientKeys[] = {"viewer_k1_e6", "viewer_k2_e6", "viewer_k3_e6",
                                        "viewer_k4_e6"};
static_assert(std::size(kCoefficientKeys) == kMaxDistortionCoefficients);

// Rounds to the nearest millionth: 0.06f lies slightly below 0.06, so a plain cast would give
// 59999 where this gives 60000. The product is taken in double because a float has too few digits
// for it. In a 32-bit int, magnitudes up to about 2147 fit.
int Fixed(float value) {
  return static_cast<int>(std::lround(static_cast<double>(value) * kScale));
}
float Unfixed(int value) {
  return static_cast<float>(static_cast<double>(value) / kScale);
}

// A link may take a built-in viewer's name for other optics: only the same
// numbers make it that viewer.
bool SameViewer(const ViewerProfile& a, const ViewerProfile& b) {
  // Floats are compared exactly, so a profile that differs from the built-in one in a single last
  // digit is saved as one's own.
  return a.name == b.name && a.inter_lens_distance == b.inter_lens_distance &&
         a.screen_to_lens_distance == b.screen_to_lens_distance &&
         a.tray_to_lens_distance == b.tray_to_lens_distance &&
         a.vertical_alignment == b.vertical_alignment && a.field_of_view == b.field_of_view &&
         a.distortion == b.distortion;
}

}  // namespace

ViewerChoice ChooseViewer(const std::string& name_or_link) {
  ViewerChoice choice;
  if (const ViewerProfile* built_in = FindBuiltInProfile(name_or_link)) {
    choice.profile = *built_in;
    return choice;
  }
  // Text with neither mark cannot be a link, so it is taken for a misspelt name and answered with
  // the list of names. A bare "?p=..." still goes on to the link reader.
  if (name_or_link.find("://") == std::string::npos &&
      name_or_link.find('?') == std::string::npos) {
    std::string names;
    for (const ViewerProfile& p : BuiltInProfiles()) names += (names.empty() ? "" : ", ") + p.name;
    choice.error = "no viewer is called \"" + name_or_link.substr(0, 80) + "\"; the viewers are " +
                   names + ", or a viewer's link (its QR code's address)";
    return choice;
  }
  LinkResult link = ProfileFromLink(name_or_link);
  if (!link.profile) {
    choice.error = link.error;
    return choice;
  }
  choice.profile = *link.profile;
  return choice;
}

void SaveViewer(SettingsStore& store, const ViewerProfile& profile) {
  const auto& built_in = BuiltInProfiles();
  // A built-in viewer is kept as its place in the list alone. Reordering BuiltInProfiles would
  // therefore change what an already stored number means; new viewers belong at the end.
  for (std::size_t i = 0; i < built_in.size(); ++i)
    if (SameViewer(built_in[i], profile)) {
      store.SetInt(kChoiceKey, static_cast<int>(i));
      return;
    }
  const float lengths[] = {profile.inter_lens_distance, profile.screen_to_lens_distance,
                           profile.tray_to_lens_distance};
  for (int i = 0; i < 3; ++i) store.SetInt(kLengthKeys[i], Fixed(lengths[i]));
  for (int i = 0; i < 4; ++i) store.SetInt(kAngleKeys[i], Fixed(profile.field_of_view[i]));
  store.SetInt(kAlignmentKey, static_cast<int>(profile.vertical_alignment));
  store.SetInt(kCoefficientCountKey, static_cast<int>(profile.distortion.size()));
  for (std::size_t i = 0; i < profile.distortion.size() && i < kMaxDistortionCoefficients; ++i)
    store.SetInt(kCoefficientKeys[i], Fixed(profile.distortion[i]));
  // The choice last: a store cut off before it still holds the old choice.
  store.SetInt(kChoiceKey, kOwnViewer);
}

ViewerProfile LoadViewer(const SettingsStore& store) {
  const int choice = store.GetInt(kChoiceKey);
  const auto& built_in = BuiltInProfiles();
  if (choice >= 0 && choice < static_cast<int>(built_in.size())) return built_in[choice];
  // Reached by numbers below -1 and by places past the end of the built-in list.
  if (choice != kOwnViewer) return DefaultProfile();
  ViewerProfile own;
  // The store has no text, so the name the viewer was saved under is not restored.
  own.name = "own viewer";
  own.inter_lens_distance = Unfixed(store.GetInt(kLengthKeys[0]));
  own.screen_to_lens_distance = Unfixed(store.GetInt(kLengthKeys[1]));
  own.tray_to_lens_distance = Unfixed(store.GetInt(kLengthKeys[2]));
  for (int i = 0; i < 4; ++i) own.field_of_view[i] = Unfixed(store.GetInt(kAngleKeys[i]));
  const int alignment = store.GetInt(kAlignmentKey);
  // Checked before the cast; a number outside 0 to 2 costs only the alignment, not the whole
  // profile.
  own.vertical_alignment = alignment >= 0 && alignment <= 2
                               ? static_cast<VerticalAlignment>(alignment)
                               : VerticalAlignment::Bottom;
  const int count = store.GetInt(kCoefficientCountKey);
  // The count indexes kCoefficientKeys below, so it has to be in range before the loop runs.
  if (count < 0 || count > static_cast<int>(kMaxDistortionCoefficients)) return DefaultProfile();
  own.distortion.clear();
  for (int i = 0; i < count; ++i)
    own.distortion.push_back(Unfixed(store.GetInt(kCoefficientKeys[i])));
  // A damaged store falls back to the default rather than to a broken view.
  return CheckProfile(own).empty() ? own : DefaultProfile();
}

ViewerChoice PickViewer(const std::string& asked, SettingsStore* store) {
  if (asked.empty()) {
    ViewerChoice kept;
    if (store != nullptr) kept.profile = LoadViewer(*store);
    return kept;
  }
  ViewerChoice choice = ChooseViewer(asked);
  if (!choice.error.empty()) {
    // The empty text takes the branch above, so this call goes one level deep and saves nothing.
    // The player keeps the earlier viewer and still sees why the new text was refused.
    ViewerChoice fallback = PickViewer("", store);
    fallback.error = choice.error;
    return fallback;
  }
  if (store != nullptr) SaveViewer(*store, choice.profile);
  return choice;
}

ViewerChoice PickViewerForPage(const std::string& address_query, const std::string& page_choice,
                               SettingsStore* store) {
  // An empty "?viewer=" counts as not given and lets page_choice through; if that is empty too,
  // PickViewer turns to the store.
  const std::optional<std::string> asked = QueryValue(address_query, "viewer");
  return PickViewer(asked && !asked->empty() ? *asked : page_choice, store);
}

}  // namespace engine::viewer
