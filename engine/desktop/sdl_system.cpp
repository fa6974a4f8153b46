/*
 * Answers the engine's system requests with SDL calls, taking the language from the override
 * first, then from SDL's preferred locales, then from the headless services.
 */
#include "engine/desktop/sdl_system.h"

#include <cstdio>

#include <SDL.h>

#include "engine/headless/null_servers.h"

namespace engine::desktop {

SdlSystem::SdlSystem(std::string language_override)
    : language_override_(std::move(language_override)) {}

std::string SdlSystem::PreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return "";
  std::string code;
  if (locales[0].language != nullptr) {
    code = locales[0].language;
    // A locale without a country stays a bare language code, with no dash after it.
    if (locales[0].country != nullptr && locales[0].country[0] != '\0')
      code += std::string("-") + locales[0].country;
  }
  // The list belongs to the caller; its strings were copied into code before this frees them.
  SDL_free(locales);
  return code;
}

std::string SdlSystem::SystemLanguage() {
  if (!language_override_.empty()) return language_override_;
  std::string code = PreferredLocale();
  if (!code.empty()) return code;
  // SDL finds nothing on some systems: the locale settings still tell.
  return HeadlessSystem().SystemLanguage();
}

void SdlSystem::OpenUrl(const std::string& url) {
  // A failure only goes to stderr; the caller is not told.
  if (SDL_OpenURL(url.c_str()) != 0)
    std::fprintf(stderr, "tuvrel: cannot open \"%s\": %s\n", url.c_str(), SDL_GetError());
}

void SdlSystem::KeepScreenAwake(bool awake) {
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine::desktop
