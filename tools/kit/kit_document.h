#pragma once

#include <string>

#include "layout.h"

namespace tuvrel::kit {

struct RenderResult {
  std::string error;  // empty when the file was written
  double rules_scale = 1.0;
};

// Writes the laid-out kit as a PDF, one vector page per layout page, with the
// texts and fonts of Condition::selected_lang.
RenderResult RenderKit(const KitLayout& layout, const std::string& path);

}  // namespace tuvrel::kit
