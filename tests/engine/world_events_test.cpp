// What the world writes to the event log: scene loads, taps on buttons and
// sounds, with the behaviour behind them (clicks, the audio clock).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace {

using engine::Object;
using engine::SoundSource;
using engine::World;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs a World with its event log in a temporary directory and reads the JSON lines back to check
// them against what the world did. Time passes only through Step, so a frame number doubles as a
// clock of 1/60 s per frame. The tap and sound fixtures extend the first one and call its SetUp
// before their own, because that creates the directory and opens the log. Taps come from a
// scripted input source, and sound lengths from a WAV file written during setup.
constexpr float kFrame = 1.0f / 60.0f;

// A world whose event log goes to a file of its own.
class WorldEventsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's files.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tuvrel-engine-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::string error;
    ASSERT_TRUE(world_.events().Open((dir_ / "events.jsonl").string(), &error)) << error;
    world_.set_log_observer([this](const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override {
    // The log is closed before its directory is deleted beneath it.
    world_.events().Close();
    std::filesystem::remove_all(dir_);
  }
  // The events of one type written so far.
  std::vector<json> Events(const std::string& type) {
    // The file is read through a separate stream, which sees only what the log has already
    // flushed.
    world_.events().Flush();
    std::vector<json> out;
    std::ifstream in(dir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      json event = json::parse(line);
      if (event["type"] == type) out.push_back(event);
    }
    return out;
  }

  std::filesystem::path dir_;
  World world_;
  std::vector<std::string> lines_;
};

TEST_F(WorldEventsTest, ALoadNamesTheScene) {
  world_.RegisterScene(3, "ROOM", [](World&) {});
  world_.Step(kFrame);
  world_.LoadScene(3);
  std::vector<json> loads = Events("load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]["scene"], "ROOM");
  // The frame is that of the latest step; the first step is frame 0.
  EXPECT_EQ(loads[0]["frame"], 0);
}

// ------------------------------------------------------------ taps

class TapTest : public WorldEventsTest {
 protected:
  void SetUp() override {
    WorldEventsTest::SetUp();
    world_.input().set_source(&input_);
    // The script reads the members anew on each call, so a test can move the press and release
    // between steps. Both blocks may run in the same frame: the state then has pressed and
    // released set, held cleared, and the release position.
    input_.set_script([this](engine::InputState& s, long long frame) {
      if (frame == press_frame_) {
        s.pointer_pressed = s.pointer_held = true;
        s.pointer_position = press_at_;
      }
      if (frame == release_frame_) {
        s.pointer_released = true;
        s.pointer_held = false;
        s.pointer_position = release_at_;
      }
    });
    Object* canvas = world_.CreateObject("canvas");
    canvas->Add<engine::Canvas>();
    dispatcher_ = canvas->Add<engine::TapDispatcher>();
    Object* ok = world_.CreateObject("ok", canvas);
    ok->Add<engine::UiRect>()->size = {100.0f, 100.0f};  // 590..690 by 310..410 on 1280x720
    button_ = ok->Add<engine::Button>();
    button_->on_click = [this] { ++clicks_; };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }

  engine::ScriptedInput input_;
  long long press_frame_ = 1, release_frame_ = 2;
  glm::vec2 press_at_{640.0f, 360.0f}, release_at_{640.0f, 360.0f};
  engine::TapDispatcher* dispatcher_ = nullptr;
  engine::Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(TapTest, APressAndReleaseOverAButtonClicksIt) {
  Frames(4);
  EXPECT_EQ(clicks_, 1);
  std::vector<json> taps = Events("tap");
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0]["object"], "ok");
  // The tap is logged in the frame of the release, not of the press in frame 1.
  EXPECT_EQ(taps[0]["frame"], 2);
}

TEST_F(TapTest, OnlyATapThatStartsAndEndsOnALiveButtonClicks) {
  struct Case {
    const char* name;
    glm::vec2 press_at, release_at;
    // Counted from the press frame as 1, so 1 means a release in the same frame and 2 in the next.
    long long release_frame;
    bool dispatcher_on, interactable;
    int clicks;
  };
  const glm::vec2 on{640.0f, 360.0f}, corner{690.0f, 410.0f}, off{700.0f, 360.0f};
  const Case cases[] = {
      {"within one frame", on, on, 1, true, true, 1},
      {"on the edge", corner, on, 2, true, true, 1},
      {"released elsewhere", on, off, 2, true, true, 0},
      {"pressed elsewhere", off, on, 2, true, true, 0},
      {"dispatcher disabled", on, on, 2, false, true, 0},
      {"not interactable", on, on, 2, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    // The world is shared by the cases and its frames run on. With frame 5 as the last one
    // stepped, the press falls in 6, a release_frame of 2 gives 7, and the three steps end with 8.
    press_frame_ = world_.frame_count() + 1;
    release_frame_ = press_frame_ + (c.release_frame - 1);
    press_at_ = c.press_at;
    release_at_ = c.release_at;
    // Both switches are set for each case, since an earlier one may have turned them off.
    dispatcher_->enabled = c.dispatcher_on;
    button_->interactable = c.interactable;
    Frames(3);
    EXPECT_EQ(clicks_, c.clicks);
  }
}

TEST_F(TapTest, AClickThatThrowsIsLoggedAndTheGameGoesOn) {
  button_->on_click = [] { throw std::runtime_error("door stuck"); };
  Frames(4);
  // Exactly one line is expected, carrying both the object's name and the exception's text.
  EXPECT_THAT(lines_, ElementsAre(AllOf(HasSubstr("ok"), HasSubstr("door stuck"))));
  // The throw happens in frame 2; reaching 3 shows that the exception did not leave Step.
  EXPECT_EQ(world_.frame_count(), 3);
}

// ------------------------------------------------------------ sounds

// A mono 8-bit WAV of 8000 bytes a second, `bytes` long.
void WriteWav(const std::filesystem::path& path, std::uint32_t bytes) {
  auto u32 = [](std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  // 36 is 4 bytes of "WAVE", 24 of format chunk and 8 of data header.
  u32(out, 36 + bytes);
  out << "WAVEfmt ";
  u32(out, 16);
  u16(out, 1);     // PCM
  u16(out, 1);     // mono
  u32(out, 8000);  // samples a second
  u32(out, 8000);  // bytes a second
  u16(out, 1);
  u16(out, 8);
  out << "data";
  u32(out, bytes);
  // In unsigned 8-bit PCM the midpoint 0x80 is silence.
  out << std::string(bytes, '\x80');
}

class SoundTest : public WorldEventsTest {
 protected:
  void SetUp() override {
    WorldEventsTest::SetUp();
    std::filesystem::create_directories(dir_ / "Sounds");
    WriteWav(dir_ / "Sounds" / "quarter.wav", 2000);  // 0.25 s
    world_.resources().AddRoot(dir_);
    Object* speaker = world_.CreateObject("speaker");
    // The order of adding matters: the log numbers an object's sources from 0, so first_ is source
    // 0 and second_ source 1.
    first_ = speaker->Add<SoundSource>();
    // No file of this name is written, which gives the tests a clip without a sound resource.
    first_->clip = "Sounds/none";
    second_ = speaker->Add<SoundSource>();
    second_->clip = "Sounds/quarter";
    second_->volume = 0.5f;
    world_.Step(kFrame);  // frame 0, time 0
  }
  // Steps to `frame` and tells whether `source` is playing there.
  bool PlayingAt(const SoundSource* source, long long frame) {
    while (world_.frame_count() < frame) world_.Step(kFrame);
    return source->IsPlaying();
  }
  SoundSource* first_ = nullptr;
  SoundSource* second_ = nullptr;
};

TEST_F(SoundTest, EveryOperationWritesASoundEvent) {
  second_->Play();
  second_->PlayDelayed(0.75f);
  first_->PlayOneShot("Sounds/quarter", 0.25f);
  second_->Stop();
  std::vector<json> sounds = Events("sound");
  ASSERT_EQ(sounds.size(), 4u);
  // Each entry becomes a JSON object because all its elements are pairs that begin with a string.
  // The one-shot entry names the clip passed to the call, not first_'s own "Sounds/none".
  const json expected[] = {
      {{"object", "speaker"},
       {"source", 1},
       {"clip", "Sounds/quarter"},
       {"op", "play"},
       {"delay", 0.0},
       {"volume", 0.5}},
      {{"object", "speaker"},
       {"source", 1},
       {"clip", "Sounds/quarter"},
       {"op", "play_delayed"},
       {"delay", 0.75},
       {"volume", 0.5}},
      {{"object", "speaker"},
       {"source", 0},
       {"clip", "Sounds/quarter"},
       {"op", "one_shot"},
       {"delay", 0.0},
       {"volume", 0.25}},
      {{"object", "speaker"},
       {"source", 1},
       {"clip", "Sounds/quarter"},
       {"op", "stop"},
       {"delay", 0.0},
       {"volume", 0.5}},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Only the listed keys are compared, so an event may carry further fields such as its frame.
    for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(sounds[i][key], value) << key;
  }
}

TEST_F(SoundTest, IsPlayingFollowsTheClipLength) {
  first_->Play();  // no sound resource: one second
  EXPECT_TRUE(PlayingAt(first_, 59));
  EXPECT_FALSE(PlayingAt(first_, 60));

  second_->Play();  // the WAV's quarter of a second, from frame 60
  // 0.25 s is 15 frames, so the clip ends at frame 75; the checks stand one frame to either side.
  EXPECT_TRUE(PlayingAt(second_, 74));
  EXPECT_FALSE(PlayingAt(second_, 76));
}

TEST_F(SoundTest, ADelayedClipCountsAsPlayingWhileItWaits) {
  second_->PlayDelayed(0.5f);
  EXPECT_TRUE(second_->IsPlaying());
  // 0.75 s in all is 45 frames from frame 0.
  EXPECT_TRUE(PlayingAt(second_, 44));  // 0.5 s wait + 0.25 s clip
  EXPECT_FALSE(PlayingAt(second_, 46));
}

TEST_F(SoundTest, ALoopPlaysUntilStoppedAndOneShotsPlayTheirOwnClip) {
  first_->loop = true;
  first_->Play();
  // Frame 600 is 10 s in, ten times the one second that a clip without a resource lasts.
  EXPECT_TRUE(PlayingAt(first_, 600));
  first_->Stop();
  EXPECT_FALSE(first_->IsPlaying());

  first_->loop = false;
  first_->PlayOneShot("Sounds/quarter");
  // The one-shot starts at frame 600 and ends at 615. Timed by the source's own clip it would
  // still be playing at 616, up to frame 660.
  EXPECT_TRUE(PlayingAt(first_, 614));
  EXPECT_FALSE(PlayingAt(first_, 616));
}

}  // namespace
