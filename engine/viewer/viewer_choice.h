#pragma once

#include <string>

#include "engine/viewer/viewer_profile.h"

namespace engine {
class SettingsStore;
}

namespace engine::viewer {

struct ViewerChoice {
  ViewerProfile profile = DefaultProfile();
  // Set when the text named no viewer; the profile is then the default.
  std::string error;
};

// A built-in viewer's name or a viewer's link (see viewer_link.h).
ViewerChoice ChooseViewer(const std::string& name_or_link);

// The viewer to use: the one `asked` names (the command line, the page's
// address or the goggle page's choice), which is then kept in `store`; when
// nothing is asked, the one kept in `store`; else the default. A bad
// `asked` is reported in the result's error and changes nothing kept.
ViewerChoice PickViewer(const std::string& asked, SettingsStore* store);
// On the web: `?viewer=NAME|LINK` of the page's address wins over
// `page_choice`, what the goggle page stored in the browser (localStorage
// key kWebStorageKey).
ViewerChoice PickViewerForPage(const std::string& address_query, const std::string& page_choice,
                               SettingsStore* store);

inline constexpr const char* kWebStorageKey = "tuvrel.viewer";

// The choice in the settings store (integers by key; see docs/VIEWERS.md).
void SaveViewer(SettingsStore& store, const ViewerProfile& profile);
ViewerProfile LoadViewer(const SettingsStore& store);

}  // namespace engine::viewer
