/*
 * Walks a finished event log along the scenes that a plan must lead through and works out on the
 * way what the game should have stored. CheckRoad drives a Road through the expected steps while
 * it fills an Expected, then holds the log's stored counts, ruin notes and error lines against it.
 * Road keeps only its first fault, since later steps would be out of place after it, while the
 * checks that follow add a fault for each mismatch. SummaryLine turns the same Expected into the
 * text that the player should print.
 */
#include "road.h"

#include <cstddef>

namespace e2e {

namespace {

using autoplay::Plan;

// Missing keys are passed over, so this serves for a look ending as well as for a note. A key that
// is present must hold a string, or get throws.
std::string Describe(const nlohmann::json& e) {
  std::string text = "frame ";
  text += std::to_string(e.value("frame", -1));
  text += ": ";
  text += e.value("type", std::string("?"));
  for (const char* key : {"scene", "transition", "by"}) {
    if (!e.contains(key)) continue;
    text += ' ';
    text += e[key].get<std::string>();
  }
  return text;
}

// The scene changes, loads and look endings of the log, one after another.
class Road {
 public:
  // Keeps pointers into the log, which must outlive this object. Other event types are dropped, so
  // stores and notes may come between two steps of the road.
  explicit Road(const EventLog& log) {
    for (const nlohmann::json& e : log.events) {
      const std::string type = e["type"];
      if (type == "change" || type == "load" || type == "look_end") events_.push_back(&e);
    }
  }

  bool failed() const { return !fault_.empty(); }
  const std::string& fault() const { return fault_; }

  // A change to `scene` with `transition`, then the load of `scene`.
  void ChangeTo(const std::string& scene, const std::string& transition) {
    Next("change", scene, transition);
    Next("load", scene, "");
  }
  // The first scene, loaded without a change.
  void Starts(const std::string& scene) { Next("load", scene, ""); }
  // The end of a look; returns how it ended.
  std::string LookEnd(const std::string& by, const std::string& why) {
    // Asks only for the type, so that a look ended the wrong way gets its own message with the
    // reason in it.
    const nlohmann::json* e = Next("look_end", "", "");
    if (!e) return "";
    const std::string how = e->value("by", std::string());
    if (!by.empty() && how != by)
      Fail("expected a look ended by " + by + " (" + why + "), got " + Describe(*e));
    return how;
  }
  void End() {
    if (!failed() && at_ < events_.size())
      Fail("expected the end of the log, got " + Describe(*events_[at_]));
  }

 private:
  // Matches the next event and moves past it, where an empty scene or transition accepts whatever
  // is there. After a fault it returns null without moving, so callers can go on calling without a
  // check of their own.
  const nlohmann::json* Next(const std::string& type, const std::string& scene,
                             const std::string& transition) {
    if (failed()) return nullptr;
    std::string wanted =
        type + (scene.empty() ? "" : " " + scene) + (transition.empty() ? "" : " " + transition);
    if (at_ >= events_.size()) {
      Fail("expected " + wanted + ", but the log ends");
      return nullptr;
    }
    const nlohmann::json* e = events_[at_++];
    const bool same = (*e)["type"] == type && (scene.empty() || e->value("scene", "") == scene) &&
                      (transition.empty() || e->value("transition", "") == transition);
    if (!same) {
      Fail("expected " + wanted + ", got " + Describe(*e));
      return nullptr;
    }
    return e;
  }
  void Fail(const std::string& text) {
    if (fault_.empty()) fault_ = "road: " + text;
  }

  std::vector<const nlohmann::json*> events_;
  std::size_t at_ = 0;
  std::string fault_;
};

// The statistics of one answer scene shown.
struct Judging {
  bool judged = false;  // the game's judgment flag
  // Until a yes sets the flag, an answer counts as a play, and the first yes also as a success.
  // Two answers of no give 2 plays and 0 successes; two of yes give 1 and 1.
  void Answer(bool yes, Expected& out) {
    if (!judged) ++out.plays_counted;
    if (yes && !judged) ++out.successes_counted;
    if (yes) judged = true;
  }
};

}  // namespace

std::vector<std::string> CheckRoad(const EventLog& log, const Plan& plan, Expected* expected) {
  Expected out;
  Road road(log);
  // An unset size counts as EASY and an unset extra as 3, so the empty plan has 4 + 3 = 7 looks,
  // and a HARD one with extra=0 has 6.
  const int stage_views = !plan.size || *plan.size == Plan::Size::EASY ? 4 : 6;
  const int looks = stage_views + plan.extra.value_or(3);
  const std::string by = plan.exit == Plan::Exit::GAZE ? "exit" : "time";
  const std::string why = plan.exit == Plan::Exit::GAZE ? "exit=gaze" : "exit=time";

  road.Starts("BOOT");
  road.ChangeTo("MENU", "BASIC");
  bool from_menu = true;
  // Lives outside the loop because the flag lasts through a chain of games on one stage: three
  // games of yes played with "again" make 3 successes for the player but 1 counted play.
  Judging judging;
  for (int game = 0; game < plan.games && !road.failed(); ++game) {
    const bool last = game + 1 == plan.games;
    if (from_menu) {
      road.ChangeTo("ROOM", "LONG");
      judging.judged = false;  // the menu clears the judgment
      // Opens a new chain. The first game comes from the menu, so back() below has an entry to
      // count in.
      out.answers_per_stage.push_back(0);
    }
    ++out.games;
    // A practice is one look without an answer: it touches no statistics, leaves its chain at 0
    // and keeps from_menu true for the next game.
    if (plan.practice) {
      road.ChangeTo("GAME", "WARP");
      road.LookEnd("exit", "the practice ends by the flame");
      road.ChangeTo("MENU", "WHITE_TO_BLACK");
      ++out.looks;
      continue;
    }
    for (int look = 1; look <= looks; ++look) {
      road.ChangeTo("GAME", "WARP");
      const std::string how = road.LookEnd(by, why);
      ++out.looks;
      // The way back to the room depends on how the look ended, the way to the answer does not.
      if (look < looks)
        road.ChangeTo("ROOM", how == "exit" ? "WHITE_TO_BLACK" : "END_LONG");
      else
        road.ChangeTo("ANSWER", "BASIC");
    }
    judging.Answer(plan.answer_yes, out);
    ++out.answers_per_stage.back();
    if (plan.reset) {
      road.ChangeTo("ANSWER", "LONG");
      judging.Answer(plan.answer_yes, out);
      ++out.answers_per_stage.back();
    }
    if (plan.answer_yes) ++out.successes;
    // The last game goes back to the menu even with "again", as no game follows it.
    from_menu = !(plan.again && !last);
    if (from_menu)
      road.ChangeTo("MENU", "BASIC");
    else
      road.ChangeTo("ROOM", "LONG");
  }
  road.End();

  // A broken road ends the loop early and leaves the expected numbers short, so faults listed
  // after this one may only follow from it.
  std::vector<std::string> faults;
  if (road.failed()) faults.push_back(road.fault());

  struct Count {
    const char* key;
    int wanted;
  };
  const char* size_key = !plan.size || *plan.size == Plan::Size::EASY ? "total_easy"
                         : *plan.size == Plan::Size::NORMAL           ? "total_normal"
                                                                      : "total_hard";
  // Unset keys stand for 60, 3 extra, hint on and challenge off. The two key strings must outlive
  // the table below, which holds only pointers to their characters.
  const int time = plan.time.value_or(60);
  const std::string time_key =
      time == 999 ? "total_time_eternal" : "total_time_" + std::to_string(time);
  const int extra = plan.extra.value_or(3);
  const std::string extra_key =
      extra == 0 ? "total_additional_none" : "total_additional_" + std::to_string(extra);
  const int plays = out.plays_counted;
  const Count counts[] = {
      {"total_play_count", plays},
      {"total_success_count", out.successes_counted},
      {size_key, plays},
      {time_key.c_str(), plays},
      {extra_key.c_str(), plays},
      {"total_hint", plan.hint.value_or(true) ? plays : 0},
      {"total_challenge", plan.challenge.value_or(false) ? plays : 0},
  };
  for (const Count& c : counts) {
    // A fresh store: every count is written once per step up.
    if (log.StoredValue(c.key) != c.wanted || log.StoreCount(c.key) != c.wanted)
      faults.push_back("statistics: " + std::string(c.key) + " should be " +
                       std::to_string(c.wanted) + ", is " + std::to_string(log.StoredValue(c.key)) +
                       " after " + std::to_string(log.StoreCount(c.key)) + " writes");
  }

  // Every answer scene of one stage shows the same ruin.
  const auto ruins = log.Notes("ruin");
  std::size_t next = 0;
  int total_answers = 0;
  for (int n : out.answers_per_stage) total_answers += n;
  // The sizes must agree before the loop below may index the notes by the expected counts.
  if (static_cast<int>(ruins.size()) != total_answers) {
    faults.push_back("answers: " + std::to_string(total_answers) + " answer scenes expected, " +
                     std::to_string(ruins.size()) + " seen");
  } else {
    // Here next is the first note of the chain. For counts 2 and 1, note 1 is compared with note
    // 0, next moves to 2, and note 2 has no partner. A chain of 0 moves nothing.
    for (int n : out.answers_per_stage) {
      for (int i = 1; i < n; ++i)
        if ((*ruins[next + i])["layout"] != (*ruins[next])["layout"])
          faults.push_back("answers: the stage played again shows another ruin (" +
                           Describe(*ruins[next + i]) + ")");
      next += static_cast<std::size_t>(n);
    }
  }

  for (const nlohmann::json* e : log.OfType("log")) {
    const std::string line = e->value("line", "");
    // Only a line that begins with ERROR counts, not one that has the word further on.
    if (line.rfind("ERROR", 0) == 0) faults.push_back("log: " + Describe(*e) + ": " + line);
  }
  if (expected) *expected = out;
  return faults;
}

std::string SummaryLine(const Expected& e) {
  auto count = [](int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return "autoplay: " + count(e.games, "game", "games") + ", " + count(e.looks, "look", "looks") +
         ", " + count(e.successes, "success", "successes");
}

}  // namespace e2e
