/*
 * Holds the table of clip recipes and turns a recipe into finished audio. AllClips owns the table,
 * FindClip looks up an entry by name, and RenderClip runs the entry's function, then shapes and
 * levels the samples.
 */
#include "clips.h"

#include "levels.h"
#include "recipes.h"

namespace tuvrel::sounds {

const std::vector<ClipRecipe>& AllClips() {
  using namespace recipes;
  // Built on the first call and unchanged afterwards, so the pointers FindClip hands out stay
  // valid.
  static const std::vector<ClipRecipe> clips = {
      {"water_in", false, kEffectLevelDb, WaterIn},
      {"water_out", false, kEffectLevelDb, WaterOut},
      {"bubbles", true, kEffectLevelDb, Bubbles},
      {"splash", false, kEffectLevelDb, Splash},
      {"Room/fire_loop", true, kEffectLevelDb, FireLoop},
      {"Room/fire_burst", false, kEffectLevelDb, FireBurst},
      {"exit_kecha", true, kEffectLevelDb, ExitCall},
      {"menu_select", false, kEffectLevelDb, MenuSelect},
      {"menu_deselect", false, kEffectLevelDb, MenuDeselect},
      {"menu_page_forward", false, kEffectLevelDb, MenuPageForward},
      {"menu_page_back", false, kEffectLevelDb, MenuPageBack},
      {"menu_game_start", false, kEffectLevelDb, MenuGameStart},
      {"answer_back", false, kEffectLevelDb, BackClick},
      {"answer_success", false, kEffectLevelDb, AnswerSuccess},
      {"answer_failure", false, kEffectLevelDb, AnswerFailure},
      {"ufo_fly", false, kEffectLevelDb, UfoFly},
      {"game_clear", false, kEffectLevelDb, GameClear},
      {"bgm_water_out", true, kMusicLevelDb, MusicAboveWater},
      {"bgm_water_in", true, kMusicLevelDb, MusicUnderWater},
      {"Room/bgm_guidance", true, kMusicLevelDb, MusicGuidance},
      {"extra_look", true, kMusicLevelDb, MusicExtraLook},
  };
  return clips;
}

// Compares the full name, including a prefix such as "Room/", and gives the first match.
const ClipRecipe* FindClip(std::string_view name) {
  for (const ClipRecipe& recipe : AllClips())
    if (name == recipe.name) return &recipe;
  return nullptr;
}

Clip RenderClip(const ClipRecipe& recipe) {
  Clip clip;
  clip.samples = recipe.make();
  // A loop is left unfaded, as a fade would make a dip each time its end meets its start. Fading
  // comes before levelling so that the level is set on the samples as they will be heard.
  if (!recipe.loop) FadeEdges(clip.samples, clip.sample_rate, 0.002f, 0.01f);
  Normalise(clip.samples, clip.sample_rate, recipe.level_db, kPeakLimitDb);
  return clip;
}

}  // namespace tuvrel::sounds
