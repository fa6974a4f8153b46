/*
 * Steps a bare world once to start two text holders: the one with a requested text must fill both
 * kinds of label beside it, the one without must leave its label's text as it was.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/text/TextHolder.h"

namespace {

TEST(TextHolderTest, FillsLabelsAtSceneStartAndKeepsAGivenSpacing) {
  Condition::Reset();
  Condition::selected_lang = GameDefine::LANG::JA;
  engine::World world;
  world.BeginBatch();
  engine::Object* both = world.CreateObject("both");
  both->Add<engine::Label>()->text = "placeholder";
  both->Add<engine::Text3D>();
  both->Add<TextHolder>()->request_text = GameText::kind::OK;
  engine::Object* keep = world.CreateObject("keep");
  keep->Add<engine::Label>()->text = "as made";
  keep->Add<engine::LetterSpacing>()->spacing = 40.0f;
  keep->Add<TextHolder>();
  world.EndBatch();
  EXPECT_EQ(both->Get<engine::Label>()->text, "placeholder");  // not before the scene starts

  world.Step(1.0f / 60.0f);
  // Names the language outright, so a holder that ignored selected_lang would not match.
  const std::string ok = GameText::GetText(GameText::kind::OK, GameDefine::LANG::JA);
  EXPECT_EQ(both->Get<engine::Label>()->text, ok);
  EXPECT_EQ(both->Get<engine::Text3D>()->text, ok);
  // No spacing was added to this object above; it appears during the step.
  EXPECT_EQ(both->Get<engine::LetterSpacing>()->spacing, 12.0f);
  EXPECT_EQ(keep->Get<engine::Label>()->text, "as made");
  EXPECT_EQ(keep->Get<engine::LetterSpacing>()->spacing, 40.0f);
  // The chosen language is static and would otherwise carry over into later tests.
  Condition::Reset();
}

}  // namespace
