#pragma once

#include <string>

#include "engine/servers.h"

namespace engine::web {

// What the browser offers: the user's first language of navigator.languages
// (a language given in the address wins), web addresses opened in a new
// tab, and the screen kept awake with a wake lock where there is one. The
// game's own pages (file:///docs/... in the browser's file system) are
// opened from the folder served beside the game.
class WebSystem : public SystemServices {
 public:
  explicit WebSystem(std::string language_override = "");
  std::string SystemLanguage() override;
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake(bool awake) override;

  // The browser's preferred language ("" when it tells none).
  static std::string BrowserLanguage();
  // The address a new tab opens for `url`: http and https as they are, the
  // game's own pages relative to the game's page; "" for anything else.
  static std::string TabAddress(const std::string& url);

 private:
  std::string language_override_;
};

}  // namespace engine::web
