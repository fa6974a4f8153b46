/*
 * Sets the static fields of Condition by name from text, as ConditionFields::Set does, and checks
 * what is refused and what ToJson dumps. A refused value must leave its field alone and produce an
 * error naming the field. Condition is reset at both ends because its values outlive the test.
 */
#include <gtest/gtest.h>

#include "game/core/Condition.h"
#include "game/core/ConditionFields.h"

namespace {

TEST(ConditionFieldsTest, SetsByNameAndRefusesBadInput) {
  Condition::Reset();
  std::string error;
  EXPECT_TRUE(ConditionFields::Set("selected_level", "7", &error));
  EXPECT_TRUE(ConditionFields::Set("is_used_full_hint", "false", &error));
  EXPECT_TRUE(ConditionFields::Set("selected_lang", "zh-TW", &error));
  EXPECT_EQ(Condition::selected_level, 7);
  EXPECT_FALSE(Condition::is_used_full_hint);
  EXPECT_EQ(Condition::selected_lang, GameDefine::LANG::ZH_TW);

  const std::pair<const char*, const char*> bad[] = {
      {"no_such_field", "1"},
      {"selected_level", "7x"},
      {"selected_level", ""},
      {"is_used_challenge", "yes"},
      {"selected_lang", "fr"},
      {"dozo_storage", "1"},
      // Numbers the game could not count on without overflowing.
      {"view_count", "2147483647"},
      {"view_count", "-1"},
      {"selected_level", "1000"},
      {"normal_game_time", "99999999999"},
  };
  for (const auto& [field, value] : bad) {
    // Emptied for each row, so that a message left by the row before cannot pass for this one.
    error.clear();
    EXPECT_FALSE(ConditionFields::Set(field, value, &error)) << field << "=" << value;
    EXPECT_NE(error.find(field), std::string::npos) << error;
  }
  // Still the 7 set at the start: the refused "1000" was not stored.
  EXPECT_EQ(Condition::selected_level, 7);
  EXPECT_TRUE(ConditionFields::Set("view_count", "99", &error));
  EXPECT_FALSE(ConditionFields::Set("view_count", "100", &error));
  EXPECT_EQ(error, "view_count needs a whole number from 0 to 99, not \"100\"");

  nlohmann::json dumped = ConditionFields::ToJson();
  EXPECT_EQ(dumped["selected_level"], 7);
  EXPECT_FALSE(dumped.contains("dozo_storage"));
  Condition::Reset();
}

}  // namespace
