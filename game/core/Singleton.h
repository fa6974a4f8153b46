#pragma once

#include "engine/behaviour.h"

// Makes its object survive every scene load.
class Singleton : public engine::Behaviour {
 public:
  void OnCreate() override;
};
