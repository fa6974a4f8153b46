#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Behaviour;

// The one optional argument of a by-name message.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;
using MessageHandler = std::function<void(Behaviour&, const MessageArg&)>;
// Each behaviour class lists the messages it handles in a plain table.
using MessageTable = std::map<std::string, MessageHandler, std::less<>>;

int ArgInt(const MessageArg& arg);
float ArgFloat(const MessageArg& arg);
bool ArgBool(const MessageArg& arg);
std::string ArgString(const MessageArg& arg);

// Table entries for public operations with no argument or with one.
template <class T>
MessageHandler Handler(void (T::*operation)()) {
  return [operation](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*operation)(); };
}
template <class T>
MessageHandler Handler(void (T::*operation)(int)) {
  return [operation](Behaviour& b, const MessageArg& a) {
    (static_cast<T&>(b).*operation)(ArgInt(a));
  };
}
template <class T>
MessageHandler Handler(void (T::*operation)(float)) {
  return [operation](Behaviour& b, const MessageArg& a) {
    (static_cast<T&>(b).*operation)(ArgFloat(a));
  };
}
template <class T>
MessageHandler Handler(void (T::*operation)(bool)) {
  return [operation](Behaviour& b, const MessageArg& a) {
    (static_cast<T&>(b).*operation)(ArgBool(a));
  };
}
template <class T>
MessageHandler Handler(void (T::*operation)(std::string)) {
  return [operation](Behaviour& b, const MessageArg& a) {
    (static_cast<T&>(b).*operation)(ArgString(a));
  };
}

}  // namespace engine
