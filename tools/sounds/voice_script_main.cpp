// tuvrel-voice-script: resolves the voice script against the game's texts
// into one small line file per voice and language, rewriting only the files
// whose line changed, so that only those voices are spoken again.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "game/core/GameDefine.h"
#include "game/text/GameText.h"
#include "voice_script.h"

namespace {

// Reads the whole file byte for byte. No value means it could not be opened, while an empty file
// gives an empty string, so callers can tell the two apart.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lookup that ResolveVoiceScript calls to turn a text key and language code into the game's
// own text. An unknown key or a code matching none of the six languages gives no value.
std::optional<std::string> GameTextOf(const std::string& key, const std::string& lang) {
  auto kind = GameText::KindFromName(key);
  if (!kind) return std::nullopt;
  for (int i = 0; i < 6; ++i) {
    const auto code = static_cast<GameDefine::LANG>(i);
    if (lang == GameDefine::LangCode(code)) return GameText::FindText(*kind, code);
  }
  return std::nullopt;
}

bool WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
  // An unreadable or missing file compares unequal to any text, even an empty one, so it is
  // written.
  if (ReadFile(file) == text) return true;
  std::error_code ec;
  // The error code is not examined: if the directory is missing afterwards, opening the file fails
  // and the result below is false.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a full disk shows up in the stream state returned next.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tuvrel::sounds;
  if (argc != 3) {
    std::cerr << "usage: tuvrel-voice-script SCRIPT.json OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path script_file = argv[1], out_dir = argv[2];
  auto text = ReadFile(script_file);
  if (!text) {
    std::cerr << "tuvrel-voice-script: cannot read \"" << script_file.string() << "\"\n";
    return 1;
  }
  nlohmann::json script;
  try {
    script = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    std::cerr << "tuvrel-voice-script: \"" << script_file.string() << "\": " << e.what() << "\n";
    return 1;
  }
  std::vector<std::string> errors;
  const auto lines = ResolveVoiceScript(script, GameTextOf, &errors);
  for (const std::string& error : errors)
    std::cerr << "tuvrel-voice-script: \"" << script_file.string() << "\": " << error << "\n";
  // Errors are printed together, and one is enough to stop before any line file is touched.
  if (!errors.empty()) return 1;
  for (const SpokenLine& line : lines) {
    const auto file = out_dir / line.lang / (line.name + ".line");
    if (!WriteIfChanged(file, LineFileText(line))) {
      std::cerr << "tuvrel-voice-script: cannot write \"" << file.string() << "\"\n";
      return 1;
    }
  }
  // Written last and on each successful run, even when no line file changed.
  std::ofstream stamp(out_dir / "script.stamp", std::ios::trunc);
  stamp << lines.size() << " lines\n";
  return stamp ? 0 : 1;
}
