#pragma once

// The room's template objects.
namespace room_templates {

// A selectable window: fire, eyes and gaze target in front of a painted number.
inline constexpr const char* kWindowSeed = "Room/window_seed";
// A hint card, face down.
inline constexpr const char* kHintCardSeed = "Room/hint_card_seed";
// The look-up signs of the normal and the extra-look phase.
inline constexpr const char* kLookUpInfo = "Room/look_up_info";
inline constexpr const char* kLookUpInfoAddtional = "Room/look_up_info_addtional";

}  // namespace room_templates

void RegisterRoomTemplates();
