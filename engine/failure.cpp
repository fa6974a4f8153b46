/*
 * Rethrows the exception being handled to reach its type and message.
 */
#include "engine/failure.h"

#include <exception>

namespace engine {

std::string WhatFailed() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
