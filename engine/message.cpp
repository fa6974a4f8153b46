/*
 * Reads a message's argument as the type its handler takes, converting between near types. An
 * argument with no conversion, or none at all, gives zero, false or an empty string.
 */
#include "engine/message.h"

namespace engine {

int ArgInt(const MessageArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  // Cuts toward zero: 2.7 gives 2, -2.7 gives -2.
  if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
  return 0;
}

float ArgFloat(const MessageArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  return 0.0f;
}

bool ArgBool(const MessageArg& arg) {
  if (auto* b = std::get_if<bool>(&arg)) return *b;
  if (auto* i = std::get_if<int>(&arg)) return *i != 0;
  return false;
}

std::string ArgString(const MessageArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  return {};
}

}  // namespace engine
