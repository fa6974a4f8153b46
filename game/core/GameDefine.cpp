/*
 * Turns the enumerations into fixed strings, which are literals and so stay valid for the whole
 * run.
 */
#include "game/core/GameDefine.h"

namespace GameDefine {

const char* SceneName(SCENE scene) {
  switch (scene) {
    case SCENE::BOOT:
      return "BOOT";
    case SCENE::MENU:
      return "MENU";
    case SCENE::ROOM:
      return "ROOM";
    case SCENE::GAME:
      return "GAME";
    case SCENE::ANSWER:
      return "ANSWER";
    case SCENE::CREDIT:
      return "CREDIT";
  }
  // Reached only by a number cast to SCENE that matches no enumerator. With no default label, a
  // compiler can warn when a new scene lacks a case.
  return "UNKNOWN";
}

const char* TransitionName(TRANSITION transition) {
  switch (transition) {
    case TRANSITION::BASIC:
      return "BASIC";
    case TRANSITION::LONG:
      return "LONG";
    case TRANSITION::WARP:
      return "WARP";
    case TRANSITION::END_LONG:
      return "END_LONG";
    case TRANSITION::WHITE_TO_BLACK:
      return "WHITE_TO_BLACK";
  }
  return "UNKNOWN";
}

// Spelling and case matter, since VoiceClip builds paths from these codes and ConditionFields
// compares typed text with them.
const char* LangCode(LANG lang) {
  switch (lang) {
    case LANG::JA:
      return "ja";
    case LANG::EN:
      return "en";
    case LANG::NL:
      return "nl";
    case LANG::ZH_CN:
      return "zh-CN";
    case LANG::ZH_TW:
      return "zh-TW";
    case LANG::KO:
      return "ko";
    case LANG::NOT_DECIDE:
      return "";
  }
  return "";
}

}  // namespace GameDefine
