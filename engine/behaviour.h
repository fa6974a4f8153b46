#pragma once

#include <string>

#include "engine/message.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace engine {

using SequenceId = long long;
class SequenceScheduler;

// A component with the game's own logic. The frame loop calls its moments:
// OnCreate when its object is made (at once, also inside the copy or the
// Add that makes it), OnEnable and OnDisable, OnSceneStart (for a freshly
// loaded scene after all its objects were made; for a later object before
// its first frame; for an inactive object when it is first active), OnFrame
// every frame and OnGui in the GUI pass, and OnDestroy when it goes.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnSceneStart() {}
  virtual void OnFrame() {}
  virtual void OnGui() {}
  virtual void OnDestroy() {}

  // The by-name messages this class handles; null when none.
  virtual const MessageTable* Messages() const { return nullptr; }

  // Runs `sequence` on from its first wait; returns an id for StopSequence.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();

  // The class name as the scene dump shows it ("SceneLoader").
  std::string ClassName() const;

  bool created() const { return created_; }
  bool started() const { return started_; }

 private:
  friend class World;
  friend class Object;
  friend class SequenceScheduler;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enable_called_ = false;
  bool start_queued_ = false;
  int running_sequences_ = 0;
};

}  // namespace engine
