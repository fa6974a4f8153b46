/*
 * Answers the game's requests to the browser through small script functions: which language to
 * use, which page to open and whether the screen stays lit. OpenUrl passes every address through
 * TabAddress first and opens a tab only for a non-empty result. The wake lock's state lives on the
 * page's global object, so the calls and the visibility listener share it.
 */
#include "engine/web/web_system.h"

#include <cstdio>
#include <cstdlib>

#include <emscripten.h>

namespace engine::web {

namespace {

// clang-format off
EM_JS(char*, tuvrel_browser_language, (), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                               : [navigator.language || ""];
  var text = String(list[0] || "");
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(void, tuvrel_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

// The wake lock goes when the page is hidden; it is asked for again when the
// page shows while the game still wants it.
EM_JS(void, tuvrel_keep_awake, (int awake), {
  var page = globalThis.tuvrelWake || (globalThis.tuvrelWake = { wanted: false, lock: null });
  page.wanted = !!awake;
  function request() {
    if (!page.wanted || page.lock || !navigator.wakeLock || document.visibilityState !== "visible")
      return;
    navigator.wakeLock.request("screen").then(function(lock) {
      page.lock = lock;
      // Also runs when the browser itself drops the lock. Clearing the field lets the next
      // visibility change ask for a new one.
      lock.addEventListener("release", function() { page.lock = null; });
    }).catch(function() {});
  }
  if (!page.listening) {
    // One listener is enough: it reads the shared state, so later calls only change what is
    // wanted.
    page.listening = true;
    document.addEventListener("visibilitychange", request);
  }
  if (page.wanted) {
    request();
  } else if (page.lock) {
    page.lock.release();
    page.lock = null;
  }
});
// clang-format on

}  // namespace

WebSystem::WebSystem(std::string language_override)
    : language_override_(std::move(language_override)) {}

std::string WebSystem::BrowserLanguage() {
  char* language = tuvrel_browser_language();
  std::string code = language != nullptr ? language : "";
  // The script allocated this text with _malloc, so it is released here, after the copy into
  // `code`.
  std::free(language);
  return code;
}

std::string WebSystem::SystemLanguage() {
  return language_override_.empty() ? BrowserLanguage() : language_override_;
}

std::string WebSystem::TabAddress(const std::string& url) {
  if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) return url;
  static const std::string kOwnPages = "file:///docs/";
  if (url.rfind(kOwnPages, 0) != 0) return "";
  const std::string page = url.substr(kOwnPages.size());
  // A plain file name of the docs folder, nothing that climbs out of it.
  if (page.empty() || page.find_first_of("/\\?#%:") != std::string::npos || page[0] == '.')
    return "";
  return "docs/" + page;
}

void WebSystem::OpenUrl(const std::string& url) {
  const std::string address = TabAddress(url);
  if (address.empty()) {
    std::fprintf(stderr, "tuvrel: not a web address, not opened: \"%s\"\n", url.c_str());
    return;
  }
  tuvrel_open_tab(address.c_str());
}

void WebSystem::KeepScreenAwake(bool awake) {
  tuvrel_keep_awake(awake ? 1 : 0);
}

}  // namespace engine::web
