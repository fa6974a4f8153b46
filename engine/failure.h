#pragma once

#include <string>

namespace engine {

// Inside a catch block: what the error in flight says ("unknown error" for
// something that is no std::exception).
std::string WhatFailed();

}  // namespace engine
