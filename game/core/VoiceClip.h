#pragma once

#include <string>

// The resource path of a spoken line in the selected language
// ("Voice/en/count_1"); English until a language has been chosen.
std::string VoiceClip(const std::string& name);
