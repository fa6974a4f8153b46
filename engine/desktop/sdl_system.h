#pragma once

#include <string>

#include "engine/servers.h"

namespace engine::desktop {

// The system services through SDL: the user's preferred language, the
// browser for web addresses, and the screen saver.
class SdlSystem : public SystemServices {
 public:
  // `language_override`: a language code that wins over the system's ("" for
  // none).
  explicit SdlSystem(std::string language_override = "");

  std::string SystemLanguage() override;
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake(bool awake) override;

  // The first of SDL's preferred locales as a code such as "ja", "en-US" or
  // "zh-TW"; "" when SDL knows none.
  static std::string PreferredLocale();

 private:
  std::string language_override_;
};

}  // namespace engine::desktop
