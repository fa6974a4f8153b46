/*
 * Turns one setting in Condition into an icon and a text. OnSceneStart fetches the selector from
 * image_object; each UpdateSummary message then dispatches on summary_type to one method, which
 * picks the icon on the selector and hands the words to SetText. Condition is read afresh for each
 * message, so a row changes only when it is told to.
 */
#include "game/menu/DisplaySummaryValue.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/menu/SummaryIconSelector.h"
#include "game/text/GameText.h"

using Kind = GameText::kind;

void DisplaySummaryValue::OnSceneStart() {
  // Without image_object the selector keeps its earlier value, null by default, and UpdateSummary
  // then only logs.
  if (image_object) selector = image_object->Get<SummaryIconSelector>();
}

const engine::MessageTable* DisplaySummaryValue::Messages() const {
  static const engine::MessageTable table = {
      {"UpdateSummary", engine::Handler(&DisplaySummaryValue::UpdateSummary)},
  };
  return &table;
}

void DisplaySummaryValue::UpdateSummary() {
  // This one check covers the Update methods below, which use selector without testing it.
  if (!selector) {
    world().Log("DisplaySummaryValue on '" + object()->name() + "': no SummaryIconSelector");
    return;
  }
  switch (summary_type) {
    case SummaryType::Level:
      UpdateLevel();
      break;
    case SummaryType::Time:
      UpdateTime();
      break;
    case SummaryType::Additional:
      UpdateAdditional();
      break;
    case SummaryType::Card_Challenge:
      UpdateCardChallenge();
      break;
    case SummaryType::Card_Hint:
      UpdateCardHint();
      break;
  }
}

void DisplaySummaryValue::UpdateLevel() {
  // A complexity outside 0 to 2 matches no case, so icon and text both stay as they were.
  switch (Condition::stage_complexity) {
    case 0:
      selector->LevelEasy();
      SetText(GameText::GetText(Kind::EASY));
      break;
    case 1:
      selector->LevelNormal();
      SetText(GameText::GetText(Kind::NORMAL));
      break;
    case 2:
      selector->LevelHard();
      SetText(GameText::GetText(Kind::HARD));
      break;
  }
}

void DisplaySummaryValue::UpdateTime() {
  const int time = Condition::normal_game_time;
  switch (time) {
    case 999:
      selector->TimeEternal();
      SetText(GameText::GetText(Kind::ETERNAL));
      // Returns here so that the number and unit at the end do not replace the word just set.
      return;
    case 90:
      selector->Time90();
      break;
    case 60:
      selector->Time60();
      break;
    case 40:
      selector->Time40();
      break;
    case 20:
      selector->Time20();
      break;
    default:
      // Leaving before SetText keeps icon and text in agreement: a time of 45 changes neither of
      // them.
      return;
  }
  // No space is added between the two parts: 60 gives "60" directly followed by the SECOND text.
  SetText(std::to_string(time) + GameText::GetText(Kind::SECOND));
}

void DisplaySummaryValue::UpdateAdditional() {
  switch (Condition::additional_count) {
    case 0:
      selector->Additional0();
      break;
    case 1:
      selector->Additional1();
      break;
    case 2:
      selector->Additional2();
      break;
    case 3:
      selector->Additional3();
      break;
    default:
      return;
  }
  // Reached only for counts 0 to 3, the ones that have an icon.
  SetText(std::to_string(Condition::additional_count));
}

void DisplaySummaryValue::UpdateCardChallenge() {
  if (Condition::is_used_challenge) {
    selector->ChallengeCard();
    SetText(GameText::GetText(Kind::USE));
  } else {
    selector->NoChallengeCard();
    SetText(GameText::GetText(Kind::NOT_USED));
  }
}

void DisplaySummaryValue::UpdateCardHint() {
  if (Condition::is_used_full_hint) {
    selector->HintCardFull();
    SetText(GameText::GetText(Kind::USE));
  } else {
    // Without the full hint the row shows the limited-hint icon, while its text is the same as for
    // an unused challenge card.
    selector->HintCardLimited();
    SetText(GameText::GetText(Kind::NOT_USED));
  }
}

void DisplaySummaryValue::SetText(const std::string& value) {
  // The label is optional: without one the icon still changes.
  if (text) text->text = value;
}
