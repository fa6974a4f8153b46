#pragma once

#include <string>

#include "engine/behaviour.h"

class SaveStorageManager;

// A label of the menu's log page that shows one of the play statistics.
class LogText : public engine::Behaviour {
 public:
  enum class TextType {
    easy = 0,
    normal = 1,
    hard = 2,
    time_eternal = 3,
    time_90 = 4,
    time_60 = 5,
    time_40 = 6,
    time_20 = 7,
    additional_none = 8,
    additional_1 = 9,
    additional_2 = 10,
    additional_3 = 11,
    hint = 12,
    challenge = 13,
    play = 14,
    success = 15,
  };

  TextType request_text = TextType::play;
  SaveStorageManager* sm = nullptr;

  void OnCreate() override;
  // The chosen counter in decimal; the rescued creatures (three a success)
  // for `success`; empty for a value outside the list.
  std::string GetText() const;
};
