#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Object;
class World;

// Builds a template object (with its children and components) and returns
// its root, which has no parent.
using TemplateFactory = std::function<Object*(World&)>;

// Resources by path ("Game/wall_flat", "MapData/map00007"): text files,
// pictures and sounds from the asset folders, searched in order, and template
// objects registered from code.
class Resources {
 public:
  void AddRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }
  void ClearRoots() { roots_.clear(); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The file of `path` with one of `extensions` ("" for the path as it is),
  // from the first folder that has it. Paths that climb out of the folders
  // are refused.
  std::optional<std::filesystem::path> Find(std::string_view path,
                                            const std::vector<std::string>& extensions) const;
  // A text resource (".json", ".txt" or as named). On failure returns nullopt
  // and sets `error` to a message naming the path.
  std::optional<std::string> LoadText(std::string_view path, std::string* error) const;
  // The pixel size of a picture resource (PNG), or nullopt.
  std::optional<glm::ivec2> PictureSize(std::string_view path) const;
  // The length in seconds of a sound resource (WAV), or nullopt.
  std::optional<float> SoundLength(std::string_view path) const;

  static void RegisterTemplate(const std::string& path, TemplateFactory factory);
  static const TemplateFactory* FindTemplate(std::string_view path);
  static std::vector<std::string> TemplatePaths();

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
