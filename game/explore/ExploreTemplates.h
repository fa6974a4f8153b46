#pragma once

// The exploration scene's templates: the rising bubbles of a dive
// ("Game/bubble"), the splash of a surfacing ("Game/splash") and the exit
// flame at the ceiling ("Game/exit_flame").
void RegisterExploreTemplates();

namespace explore_templates {
inline constexpr const char* kBubble = "Game/bubble";
inline constexpr const char* kSplash = "Game/splash";
inline constexpr const char* kExitFlame = "Game/exit_flame";
}  // namespace explore_templates
