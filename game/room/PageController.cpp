/*
 * Switches between the guidance pages by hiding them all before showing one, and reports each
 * change as a "page" event. The reticle is set on the same path, so it follows the page; other
 * code should go through ShowPage or DeleteAllPages to keep them in step.
 */
#include "game/room/PageController.h"

#include "engine/world.h"

using GameDefine::GUIDANCE;

namespace {

const char* PageName(GUIDANCE page) {
  switch (page) {
    case GUIDANCE::VISORO:
      return "VISORO";
    case GUIDANCE::CHALLENGE:
      return "CHALLENGE";
    case GUIDANCE::HINT:
      return "HINT";
    case GUIDANCE::GENERATING:
      return "GENERATING";
  }
  // Reached by a value that names no page; ShowPage reports it as "none".
  return nullptr;
}

void Hide(engine::Object* page) {
  if (page && page->ActiveSelf()) page->SetActive(false);
}

}  // namespace

const engine::MessageTable* PageController::Messages() const {
  static const engine::MessageTable table = {
      {"ShowPage", engine::Handler(&PageController::ShowPageNumber)},
      {"DeleteAllPages", engine::Handler(&PageController::DeleteAllPages)},
  };
  return &table;
}

void PageController::ShowPage(GUIDANCE page_type) {
  HideAll();
  engine::Object* page = nullptr;
  switch (page_type) {
    case GUIDANCE::VISORO:
      page = page_visoro;
      break;
    case GUIDANCE::CHALLENGE:
      page = page_challenge;
      break;
    case GUIDANCE::HINT:
      page = page_hint;
      break;
    case GUIDANCE::GENERATING:
      page = page_generating;
      break;
  }
  const char* name = PageName(page_type);
  world().events().Emit("page", {{"page", name ? name : "none"}});
  if (page) page->SetActive(true);
  // Goes by the page object, not the type: a page left null brings the reticle back, though the
  // event still carries its name.
  if (reticle) reticle->SetActive(page == nullptr);
}

void PageController::DeleteAllPages() {
  HideAll();
  if (reticle) reticle->SetActive(true);
  world().events().Emit("page", {{"page", "none"}});
}

// Messages carry the page as a number, which is not checked here; an unknown one falls through
// both switches and leaves no page up.
void PageController::ShowPageNumber(int page_type) {
  ShowPage(static_cast<GUIDANCE>(page_type));
}

void PageController::HideAll() {
  for (engine::Object* page : {page_visoro, page_challenge, page_hint, page_generating}) Hide(page);
}
