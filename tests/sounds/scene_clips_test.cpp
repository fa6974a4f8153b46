// Every clip that the game's scenes name is made by the build, and the voices
// follow the selected language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clip_checks.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneLoader.h"
#include "game/creatures/DozoVoiceObject.h"
#include "game/explore/GameSceneManager.h"
#include "game/explore/Tutorial.h"

namespace {

using GameDefine::LANG;
using GameDefine::SCENE;

// A clip named in a scene: the clip and who names it.
struct NamedClip {
  std::string clip;
  std::string where;
};

void Collect(const engine::World& world, const std::string& scene, std::vector<NamedClip>& out) {
  for (const auto& object : world.objects()) {
    const std::string where = scene + " '" + object->name() + "'";
    for (const engine::SoundSource* source : object->GetAll<engine::SoundSource>())
      if (!source->clip.empty()) out.push_back({source->clip, where + " sound source"});
    if (auto* manager = object->Get<GameSceneManager>())
      for (const std::string& clip : manager->count_down_voices)
        out.push_back({clip, where + " countdown"});
    if (auto* tutorial = object->Get<Tutorial>())
      for (const std::string& clip : tutorial->voices) out.push_back({clip, where + " tutorial"});
    if (auto* voice = object->Get<DozoVoiceObject>())
      for (const std::string& clip : voice->voices) out.push_back({clip, where + " creature call"});
  }
}

// Builds every scene of a game in one language, with their scene-start
// copies, and gathers the clips they name.
std::vector<NamedClip> ClipsOfEveryScene(LANG lang) {
  Condition::Reset();
  Condition::selected_lang = lang;
  Condition::selected_level = 0;
  engine::World world;
  world.resources().AddRoot(TUVREL_ASSET_DIR);
  world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
  InstallGame(world);
  engine::Object* root = world.CreateObject("GAME_ROOT");
  root->set_tag("GAME_ROOT");
  root->Add<SceneLoader>();
  world.MarkPersistent(root);
  std::vector<NamedClip> clips;
  for (SCENE scene : {SCENE::MENU, SCENE::ROOM, SCENE::GAME, SCENE::ANSWER, SCENE::CREDIT}) {
    world.LoadScene(static_cast<int>(scene));
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60.0f);
    Collect(world, GameDefine::SceneName(scene), clips);
  }
  Condition::Reset();
  return clips;
}

bool ClipExists(const std::string& clip) {
  for (const std::filesystem::path root : {TUVREL_GENERATED_ASSET_DIR, TUVREL_ASSET_DIR})
    if (std::filesystem::is_regular_file(root / (clip + ".wav"))) return true;
  return false;
}

TEST(SceneClips, EveryClipOfEverySceneExistsInEveryLanguage) {
  std::map<LANG, std::set<std::string>> voices;
  std::map<std::string, std::string> missing;  // clip and who names it: languages
  for (int i = 0; i < 6; ++i) {
    const auto lang = static_cast<LANG>(i);
    const std::string code = GameDefine::LangCode(lang);
    for (const NamedClip& named : ClipsOfEveryScene(lang)) {
      if (!ClipExists(named.clip)) {
        std::string& langs = missing[named.clip + " (" + named.where + ")"];
        if (langs.find(code) == std::string::npos) langs += " " + code;
      }
      if (named.clip.rfind("Voice/", 0) == 0) {
        EXPECT_EQ(named.clip.rfind("Voice/" + code + "/", 0), 0u)
            << named.where << " names " << named.clip << " in " << code;
        voices[lang].insert(named.clip.substr(named.clip.find('/', 6) + 1));
      }
    }
  }
  for (const auto& [clip, langs] : missing)
    ADD_FAILURE() << "no clip for " << clip << " in" << langs;
  // Every language names the same lines; only the language folder differs.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(voices[static_cast<LANG>(i)], voices[LANG::JA]);
}

TEST(SceneClips, ChoosingAnotherLanguagePlaysThatLanguagesClip) {
  // The countdown of a look, said in Japanese and then in Korean.
  std::map<LANG, std::string> said;
  for (LANG lang : {LANG::JA, LANG::KO}) {
    for (const NamedClip& named : ClipsOfEveryScene(lang))
      if (named.where.find("countdown") != std::string::npos && said[lang].empty())
        said[lang] = named.clip;
  }
  ASSERT_FALSE(said[LANG::JA].empty());
  auto ja = tuvrel::sounds::ReadWav(sounds_test::ClipFile(said[LANG::JA]), nullptr);
  auto ko = tuvrel::sounds::ReadWav(sounds_test::ClipFile(said[LANG::KO]), nullptr);
  ASSERT_TRUE(ja && ko) << said[LANG::JA] << ", " << said[LANG::KO];
  EXPECT_NE(ja->samples, ko->samples);
}

// Clips written out whole in the game's code, also those no scene names when
// it starts.
TEST(SceneClips, EveryClipWrittenInTheGamesCodeExists) {
  const std::regex literal("\"((Sound|Voice)/[A-Za-z0-9_/-]*[A-Za-z0-9_])\"");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TUVREL_GAME_SOURCE_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream lines(code);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      // A clip named in a comment is an example, not a clip.
      line = line.substr(0, line.find("//"));
      for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
        ++checked;
        EXPECT_TRUE(ClipExists((*m)[1]))
            << (*m)[1] << " in " << entry.path().lexically_relative(TUVREL_GAME_SOURCE_DIR).string()
            << ":" << number;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
