/*
 * Shared ground for the creature tests: it builds a creature in a world of its own and finds the
 * parts again. Build fixes the genome by filling a slot of the store and pretending a later look,
 * while BuildDrawn leaves the look count and the slot to the caller and may therefore draw at
 * random. Condition is static state, so it is reset before and after a test to keep stored genomes
 * from leaking into the next.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/creatures/CreatureTemplates.h"
#include "game/creatures/DozoDozoGenerator.h"

// A fresh world with the creature templates, a clean shared state and the
// debug log lines collected.
class CreatureTest : public ::testing::Test {
 protected:
  // The fixed seed makes random draws repeat from run to run. A derived fixture that overrides
  // this has to call it first.
  void SetUp() override {
    Condition::Reset();
    RegisterCreatureTemplates();
    engine::Random::Seed(20240501);
    world_.set_log_observer([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override { Condition::Reset(); }

  // A creature root at `position` built from `genome` (stored for `id`, and
  // reused because a later look is running).
  DozoDozoGenerator* Build(const DozoDozo& genome, glm::vec3 position = glm::vec3(0.0f),
                           int id = 0) {
    // At look 0 the generator would draw a new genome and overwrite the slot filled below.
    Condition::view_count = 1;
    Condition::dozo_storage[id] = genome;
    return BuildDrawn(position, position + glm::vec3(0.0f, 0.0f, 1.0f), id, false);
  }
  DozoDozoGenerator* BuildDrawn(glm::vec3 position, glm::vec3 direction, int id,
                                bool is_jump_anim) {
    engine::Object* root = world_.CreateObject("dizuradu_seed");
    root->SetPosition(position);
    auto* generator = root->Add<DozoDozoGenerator>();
    generator->SetUp(direction, id, is_jump_anim);
    return generator;
  }

  // The objects below `parent` copied from `path`.
  static std::vector<engine::Object*> CopiesOf(const engine::Object* parent,
                                               const std::string& path) {
    // Only direct children are searched, in their order, so faces, arms and horns must be looked
    // for under the body.
    std::vector<engine::Object*> out;
    for (engine::Object* child : parent->Children())
      if (child->template_path() == path) out.push_back(child);
    return out;
  }
  // A count other than one is a non-fatal failure. The result is null when there is no copy, so
  // callers assert on it before use.
  engine::Object* OnlyCopyOf(const engine::Object* parent, const std::string& path) {
    std::vector<engine::Object*> copies = CopiesOf(parent, path);
    EXPECT_EQ(copies.size(), 1u) << path;
    return copies.empty() ? nullptr : copies.front();
  }

  bool Logged(const std::string& part) const {
    for (const std::string& line : log_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Steps at 1/100 s until the world's clock reaches `seconds`.
  void RunUntil(double seconds) {
    // Before the first step a zero-length one starts the objects at time 0. The small slack below
    // keeps rounding in the summed time from adding an extra step.
    if (world_.frame_count() < 0) world_.Step(0.0f);
    while (world_.time() < seconds - 1e-6) world_.Step(0.01f);
  }

  engine::World world_;
  std::vector<std::string> log_;
};

// Nothing is range-checked, which lets tests ask for parts that do not exist.
inline DozoDozo Genome(int leg, int leg_num, int body, int arm, int horn, int horn_num) {
  DozoDozo g;
  g.leg = leg;
  g.leg_num = leg_num;
  g.body = body;
  g.arm = arm;
  g.horn = horn;
  g.horn_num = horn_num;
  return g;
}

inline bool SameGenome(const DozoDozo& a, const DozoDozo& b) {
  return a.leg == b.leg && a.leg_num == b.leg_num && a.body == b.body && a.arm == b.arm &&
         a.horn == b.horn && a.horn_num == b.horn_num;
}
