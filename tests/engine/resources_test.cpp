// Resources by path: text files from the asset folders and templates.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Object;
using engine::Resources;
using engine::World;
using testing::ElementsAre;
using testing::HasSubstr;

// Exercises lookups by path: text files found through Resources, and object trees copied through a
// World. The ResourcesTest fixture builds a small folder tree on disk before each of its tests,
// hands two of the folders to its Resources in search order, and removes the tree afterwards. The
// template tests use no files: one asks for an unknown path, the other registers a builder and
// checks where its copy ends up.
class ResourcesTest : public testing::Test {
 protected:
  // <dir>/secret.txt lies outside the asset folders <dir>/extra and
  // <dir>/assets, searched in that order.
  void SetUp() override {
    // Process id and test name keep the trees of test processes running side by side apart, so one
    // TearDown cannot delete another's files.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tuvrel-resources-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "assets" / "MapData");
    std::filesystem::create_directories(dir_ / "extra");
    Write(dir_ / "secret.txt", "outside");
    Write(dir_ / "assets" / "MapData" / "map00001.json", "{\"in\": \"assets\"}");
    Write(dir_ / "assets" / "notes.txt", "assets notes");
    Write(dir_ / "extra" / "notes.txt", "extra notes");
    resources_.AddRoot(dir_ / "extra");
    resources_.AddRoot(dir_ / "assets");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // test reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
  Resources resources_;
};

TEST_F(ResourcesTest, TextIsFoundByPathInTheFirstFolderThatHasIt) {
  std::string error;
  EXPECT_EQ(resources_.LoadText("MapData/map00001", &error), "{\"in\": \"assets\"}");
  EXPECT_EQ(resources_.LoadText("notes", &error), "extra notes");
  EXPECT_EQ(resources_.LoadText("notes.txt", &error), "extra notes");
  EXPECT_TRUE(error.empty()) << error;
}

TEST_F(ResourcesTest, AMissingOrEscapingPathGivesAnErrorNamingIt) {
  // From extra, "../secret.txt" names a file that does exist, as does "MapData/../../secret" from
  // assets once .txt is added. Getting nullopt for them therefore shows a refusal, not a mere
  // miss.
  const char* paths[] = {"MapData/map00999",     "../secret",     "../secret.txt",
                         "MapData/../../secret", "/etc/hostname", ""};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_EQ(resources_.LoadText(path, &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("\"" + std::string(path) + "\""));
  }
  std::string error;
  resources_.LoadText("../secret", &error);
  EXPECT_THAT(error, HasSubstr("refused"));  // says why it was not looked for
}

TEST(TemplateTest, AMissingTemplateIsLoggedAndGivesAnEmptyObject) {
  World world;
  std::vector<std::string> lines;
  world.set_log_observer([&](const std::string& line) { lines.push_back(line); });
  Object* o = world.Copy("Game/no_such_piece", glm::vec3(1.0f, 2.0f, 3.0f));
  ASSERT_NE(o, nullptr);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("Game/no_such_piece")));
  EXPECT_EQ(o->name(), "no_such_piece");
  EXPECT_EQ(o->template_path(), "Game/no_such_piece");
  EXPECT_TRUE(o->components().empty());
  EXPECT_EQ(o->ChildCount(), 0);
  EXPECT_EQ(o->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(TemplateTest, ACopyUnderAParentKeepsItsTemplatePlacement) {
  // The builder is registered on the class, not on a World, and builds into whichever World does
  // the copying.
  Resources::RegisterTemplate("EngineTest/marker", [](World& w) {
    Object* root = w.CreateObject("marker");
    w.CreateObject("tip", root)->SetLocalPosition({0.0f, 1.0f, 0.0f});
    return root;
  });
  World world;
  Object* parent = world.CreateObject("holder");
  parent->SetPosition({5.0f, 0.0f, 0.0f});
  Object* copy = world.Copy("EngineTest/marker", parent);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->template_path(), "EngineTest/marker");
  // The marker's own place is the origin, so under a parent at x = 5 it stands at 5, and its tip
  // one unit above that.
  EXPECT_EQ(copy->Position(), glm::vec3(5.0f, 0.0f, 0.0f));
  ASSERT_NE(copy->FindChild("tip"), nullptr);
  EXPECT_EQ(copy->FindChild("tip")->Position(), glm::vec3(5.0f, 1.0f, 0.0f));
}

}  // namespace
