#pragma once

#include "engine/behaviour.h"
#include "game/core/GameDefine.h"

// Shows one guidance page of the room's screen at a time, or none.
class PageController : public engine::Behaviour {
 public:
  engine::Object* page_visoro = nullptr;
  engine::Object* page_challenge = nullptr;
  engine::Object* page_hint = nullptr;
  engine::Object* page_generating = nullptr;
  // The gaze's reticle at the view's centre: hidden while a page is up, so
  // that it never lies over the page's text or cards.
  engine::Object* reticle = nullptr;

  const engine::MessageTable* Messages() const override;

  // Hides every page, then shows the page of `page_type`; a value that names
  // no page leaves them all hidden.
  void ShowPage(GameDefine::GUIDANCE page_type);
  void DeleteAllPages();

 private:
  void ShowPageNumber(int page_type);
  void HideAll();
};
