#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

// Places the windows that can be chosen when the room starts: the next view
// in order, or every view of the stage in the extra-look phase.
class WindowGenerator : public engine::Behaviour {
 public:
  // Template path of one selectable window.
  std::string window_seed;

  void OnSceneStart() override;

  void PlaceAllWindows();
  bool IsAddtionalTime() const;
  // `view_num` is the window index 0 to 5; the copy leads to view view_num + 1.
  void PlaceOneWindow(glm::vec3 pos, int view_num);

  // Where window `index` (0 to 5) stands: at index * 60 degrees about the
  // room centre.
  static glm::vec3 WindowPosition(int index);
};
