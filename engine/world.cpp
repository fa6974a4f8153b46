/*
 * Owns a game's objects and drives their behaviours through creation, enabling, start, frames and
 * destruction. Step is the heartbeat: it advances the clock, runs pending starts, input,
 * behaviours, sequences and tweens, and only near its end carries out requested scene loads and
 * removals. Behaviours' moments pass through Run, which marks this world as the running one and
 * turns exceptions into log lines. Destruction is queued and list entries are emptied rather than
 * erased, so code in the middle of a loop keeps valid positions.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/failure.h"
#include "engine/headless/null_servers.h"

namespace engine {

World* World::running_ = nullptr;

namespace {

// Every world alive, in the order they were made.
std::vector<World*>& Living() {
  // A function-local static is built on first use, so a world made during static initialisation
  // finds it ready.
  static std::vector<World*> living;
  return living;
}

}  // namespace

// The world that was running is remembered and put back by the destructor, so one world may run
// code inside another's. The depth is kept per world and tells LoadScene whether it must wait.
World::Running::Running(World& world) : world_(world), previous_(std::exchange(running_, &world)) {
  ++world_.running_depth_;
}

World::Running::~Running() {
  --world_.running_depth_;
  running_ = previous_;
}

World::World()
    : taps_(objects_, layout_, events_, [this](const std::string& where) { LogFailure(where); }),
      sequences_(clock_, [this](const std::string& line) { Log(line); }) {
  Living().push_back(this);
  // Null servers stand in from the start, so the world can step before a platform plugs in real
  // ones.
  render_ = std::make_unique<NullRenderServer>();
  audio_ = std::make_unique<NullAudioServer>();
  system_ = std::make_unique<HeadlessSystem>();
  store_.OpenInMemory();
  store_.SetWriteObserver([this](const std::string& key, int value) {
    events_.Emit("store", {{"key", key}, {"value", value}});
  });
}

World::~World() {
  sequences_.Clear();
  // Behaviours go before the objects that hold them; no moments run now.
  behaviours_.clear();
  objects_.clear();
  std::erase(Living(), this);
}

World& World::Current() {
  // The innermost running world wins; with none running, the newest one alive. At least one world
  // must exist, which HasCurrent tells.
  return running_ ? *running_ : *Living().back();
}
bool World::HasCurrent() {
  return running_ || !Living().empty();
}

// ---------------------------------------------------------------- objects

Object* World::CreateObject(std::string name, Object* parent) {
  // Objects are held by pointer, so an Object* stays valid when this list grows.
  objects_.push_back(std::make_unique<Object>(*this, next_object_id_++, std::move(name)));
  Object* o = objects_.back().get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  return o;
}

Object* World::Copy(std::string_view path, glm::vec3 position, glm::quat rotation) {
  const TemplateFactory* factory = Resources::FindTemplate(path);
  // The batch holds back OnCreate until the whole template is built and placed, so behaviours see
  // their final position and siblings.
  BeginBatch();
  Object* root = factory ? (*factory)(*this) : nullptr;
  if (!root) {
    Log("ERROR: missing template '" + std::string(path) + "'");
    std::string name(path);
    // "props/Crate" becomes an empty object named "Crate", so callers get an object even when the
    // template is missing.
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    root = CreateObject(name);
  }
  root->template_path_ = std::string(path);
  root->SetPosition(position);
  root->SetRotation(rotation);
  EndBatch();
  return root;
}

Object* World::Copy(std::string_view path, Object* parent) {
  // The inner Copy opens a second batch, and its end only brings the depth from 2 to 1. OnCreate
  // therefore waits until the parent is set.
  BeginBatch();
  Object* root = Copy(path);
  if (parent) root->SetParent(parent, false);
  EndBatch();
  return root;
}

void World::EndBatch() {
  if (--batch_depth_ > 0) return;
  batch_depth_ = 0;
  std::vector<Behaviour*> batch;
  // Swapped out first, so that a batch opened inside an OnCreate gathers its own list.
  batch.swap(pending_create_);
  for (Behaviour* b : batch)
    if (b && !b->created_ && b->object()->ActiveInHierarchy()) CreateNow(*b);
}

void World::Attached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  // Listed even while its object is inactive; OnCreate then waits for Activated.
  behaviours_.push_back(b);
  if (batch_depth_ > 0)
    pending_create_.push_back(b);
  else if (b->object()->ActiveInHierarchy())
    CreateNow(*b);
}

void World::Run(Behaviour& b, Moment moment) {
  Running running(*this);
  try {
    switch (moment) {
      case Moment::Create:
        b.OnCreate();
        return;
      case Moment::Enable:
        b.OnEnable();
        return;
      case Moment::Disable:
        b.OnDisable();
        return;
      case Moment::SceneStart:
        b.OnSceneStart();
        return;
      case Moment::Frame:
        b.OnFrame();
        return;
      case Moment::Gui:
        b.OnGui();
        return;
      case Moment::Destroy:
        b.OnDestroy();
        return;
    }
  } catch (...) {
    // Indexed by the Moment value, so these names must keep the order of that enum.
    static const char* const kNames[] = {"OnCreate", "OnEnable", "OnDisable", "OnSceneStart",
                                         "OnFrame",  "OnGui",    "OnDestroy"};
    LogFailure(b.ClassName() + "." + kNames[static_cast<int>(moment)]);
  }
}

void World::LogFailure(const std::string& where) {
  Log("ERROR: " + where + " failed: " + WhatFailed());
}

void World::CreateNow(Behaviour& b) {
  // Set before OnCreate runs, so that activating the object from inside it cannot create the
  // behaviour twice.
  b.created_ = true;
  Run(b, Moment::Create);
  // OnCreate may have removed, disabled or deactivated its own behaviour, or already caused
  // OnEnable, so all of this is checked again.
  if (b.removed() || !b.object()->ActiveInHierarchy() || !b.enabled_ || b.enable_called_) return;
  b.enable_called_ = true;
  Run(b, Moment::Enable);
  if (!b.started_ && !b.start_queued_) {
    b.start_queued_ = true;
    // OnSceneStart is not run here but in the next pass of RunPendingStarts, after the other
    // behaviours of the batch have been created.
    pending_start_.push_back(&b);
  }
}

static void CollectActive(Object& o, std::vector<Object*>& out) {
  // The root is taken unchecked and parents come before children. A child switched off itself
  // hides its whole branch.
  out.push_back(&o);
  for (Object* c : o.Children())
    if (c->ActiveSelf()) CollectActive(*c, out);
}

void World::Activated(Object& root) {
  std::vector<Object*> objects;
  CollectActive(root, objects);
  for (Object* o : objects) {
    // The count is fixed because components added by these moments have already gone through
    // Attached.
    std::size_t count = o->components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      // An earlier moment in this loop may have switched the object off again.
      if (!b || !o->ActiveInHierarchy()) continue;
      if (!b->created_) {
        if (batch_depth_ == 0) CreateNow(*b);
        continue;
      }
      if (b->enabled_ && !b->enable_called_) {
        b->enable_called_ = true;
        Run(*b, Moment::Enable);
        // A behaviour that has started once gets OnEnable again here but no second OnSceneStart.
        if (!b->started_ && !b->start_queued_) {
          b->start_queued_ = true;
          pending_start_.push_back(b);
        }
      }
    }
  }
}

void World::Deactivated(Object& root) {
  std::vector<Object*> objects;
  root.CollectSubtree(objects);
  for (Object* o : objects) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b) continue;
      // OnDisable answers an earlier OnEnable, so a behaviour that never had one is skipped. Its
      // sequences are stopped either way.
      if (b->enable_called_) {
        b->enable_called_ = false;
        Run(*b, Moment::Disable);
      }
      StopSequences(*b);
    }
  }
}

void Behaviour::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag alone is kept for now; CreateNow or Activated acts on it when the object becomes
  // active.
  if (!created_ || !object()->ActiveInHierarchy()) return;
  World& w = world();
  if (enabled && !enable_called_) {
    enable_called_ = true;
    w.Run(*this, World::Moment::Enable);
    if (!started_ && !start_queued_) {
      start_queued_ = true;
      w.pending_start_.push_back(this);
    }
  } else if (!enabled && enable_called_) {
    enable_called_ = false;
    // Unlike Deactivated, this does not stop the behaviour's sequences.
    w.Run(*this, World::Moment::Disable);
  }
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && object()->ActiveInHierarchy();
}

SequenceId Behaviour::StartSequence(Sequence sequence) {
  return world().StartSequence(*this, std::move(sequence));
}
void Behaviour::StopSequence(SequenceId id) {
  world().StopSequence(*this, id);
}
void Behaviour::StopAllSequences() {
  world().StopSequences(*this);
}

void World::Destroy(Object* object) {
  if (!object) return;
  // The object stays whole until RemovePending, so the caller may go on using it this frame.
  // Queuing it twice is harmless, as duplicates are dropped there.
  pending_destroy_objects_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->remove_pending_) return;
  component->remove_pending_ = true;
  pending_destroy_components_.push_back(component);
}

void World::DestroyAfter(Object* object, float seconds) {
  // Measured on the world's clock: asked at 2.0 for 0.5 seconds, it falls due at 2.5, and the step
  // that finds it due also removes it.
  timed_destruction_.Add(object, clock_.time + seconds);
}

void World::MarkPersistent(Object* object) {
  if (object) object->persistent_ = true;
}

Object* World::FindWithTag(std::string_view tag) const {
  // Searches in order of creation, so the oldest active match is returned; inactive objects are
  // not found.
  for (auto& o : objects_)
    if (o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && o->ActiveInHierarchy()) out.push_back(o.get());
  return out;
}

Object* World::FindByName(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name_ == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

void World::ComponentGone(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    sequences_.Drop(*b);
    // Emptied instead of erased, since Step and RunPendingStarts may be walking these lists by
    // index.
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    std::replace(pending_start_.begin(), pending_start_.end(), b, static_cast<Behaviour*>(nullptr));
    std::replace(pending_create_.begin(), pending_create_.end(), b,
                 static_cast<Behaviour*>(nullptr));
  }
  if (auto* s = dynamic_cast<SoundSource*>(&component)) audio_->Forget(*s);
  if (auto* button = dynamic_cast<Button*>(&component)) taps_.Forget(button);
}

void World::EndBehaviour(Behaviour& b, bool active) {
  if (active && b.enabled() && b.created()) Run(b, Moment::Disable);
  // OnDestroy also reaches inactive behaviours, but not one whose OnCreate never ran.
  if (b.created()) Run(b, Moment::Destroy);
}

void World::DestroyNow(const std::vector<Object*>& doomed) {
  if (doomed.empty()) return;
  // All are marked before any callback, because the later passes use the mark to tell doomed
  // objects from survivors. The list must hold whole subtrees, or a surviving child would point to
  // a freed parent.
  for (Object* o : doomed) o->destroy_pending_ = true;
  for (Object* o : doomed) {
    bool active = o->ActiveInHierarchy();
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
        // Every OnDisable and OnDestroy runs before anything is freed, so these callbacks can
        // still reach the other doomed objects.
        EndBehaviour(*b, active && b->enable_called_);
        b->enable_called_ = false;
      }
  }
  for (Object* o : doomed) {
    for (auto& c : o->components_) ComponentGone(*c);
    tweens_.Forget(o);
  }
  timed_destruction_.ForgetDestroyed();
  // Clears queue entries, including those the callbacks just added, that would otherwise point to
  // freed memory in RemovePending.
  std::erase_if(pending_destroy_objects_, [](Object* o) { return o->destroy_pending_; });
  std::erase_if(pending_destroy_components_,
                [](Component* c) { return c->object()->destroy_pending_; });
  for (Object* o : doomed) {
    // Only a surviving parent needs its child list mended.
    if (o->parent_ && !o->parent_->destroy_pending_) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
  }
  // The behaviour lists keep their places (emptied) until the frame's
  // removals: a scene may be loaded while a frame loop walks them.
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroy_pending_; });
}

void World::RemovePending() {
  if (!pending_destroy_components_.empty()) {
    std::vector<Component*> gone;
    // Swapped out so the callbacks can queue more components; those wait for the next call.
    gone.swap(pending_destroy_components_);
    for (Component* c : gone) {
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        EndBehaviour(*b, b->enable_called_ && c->object()->ActiveInHierarchy());
        b->enable_called_ = false;
      }
      ComponentGone(*c);
    }
    // Freed in a second pass, once the callbacks of every component in the list are over.
    for (Component* c : gone) {
      auto& list = c->object()->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
  }
  if (!pending_destroy_objects_.empty()) {
    std::vector<Object*> roots;
    roots.swap(pending_destroy_objects_);
    std::vector<Object*> doomed;
    for (Object* r : roots) {
      bool inside = false;
      // With A, its child B and A again in the queue, B is skipped as part of A and the second A
      // as already doomed, so each subtree is collected once.
      for (Object* other : roots)
        if (other != r && r->IsDescendantOf(other)) inside = true;
      if (inside || std::find(doomed.begin(), doomed.end(), r) != doomed.end()) continue;
      r->CollectSubtree(doomed);
    }
    DestroyNow(doomed);
  }
  // The emptied places can be closed up here because Step's loops over the list have ended.
  std::erase_if(behaviours_, [](Behaviour* b) { return b == nullptr; });
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int number, std::string name, SceneBuilder builder) {
  scenes_.Register(number, std::move(name), std::move(builder));
}

void World::LoadScene(int number) {
  if (!scenes_.Find(number)) {
    Log("ERROR: no scene number " + std::to_string(number));
    return;
  }
  // Code of this world is running and may stand on the objects the load
  // would free: the frame carries the load out at its end.
  if (running_depth_ > 0) {
    scenes_.Request(number);
    return;
  }
  LoadSceneNow(number);
}

void World::LoadSceneNow(int number) {
  const SceneLoading::Scene* scene = scenes_.Find(number);
  if (!scene) return;
  // This also makes a LoadScene called from the builder or a destroyed behaviour a request instead
  // of a nested load.
  Running running(*this);
  // The builder may register scenes, which moves the list.
  SceneBuilder builder = scene->builder;
  std::string name = scene->name;
  std::vector<Object*> doomed;
  // Persistence counts on roots only: a persistent root keeps its children, while a marked child
  // goes with its unmarked root.
  for (auto& o : objects_)
    if (!o->parent_ && !o->persistent_) o->CollectSubtree(doomed);
  DestroyNow(doomed);
  taps_.Forget(nullptr);
  // The number and the fresh environment are set before the builder runs, so it sees the new scene
  // as active and its own settings last.
  scenes_.set_active(number);
  render_environment_ = RenderEnvironment{};
  layout_.set_viewer_in_use(false);
  BeginBatch();
  builder(*this);
  EndBatch();
  events_.Emit("load", {{"scene", name}});
}

// ---------------------------------------------------------------- frames

void World::Step(float delta_time) {
  Running running(*this);
  ++clock_.frame;
  // Frame 0 is at time zero whatever the delta; after it, each step adds its delta.
  clock_.time = clock_.frame == 0 ? 0.0 : clock_.time + delta_time;
  clock_.delta = delta_time;
  events_.SetClock(clock_.frame, clock_.time);
  input_.BeginFrame(clock_.frame);
  // A fade may load a scene here, ahead of the starts, so the new scene's behaviours start and get
  // a frame in this same step.
  fade_.Tick(clock_.delta, [this](int scene) { LoadSceneNow(scene); });
  RunPendingStarts();
  taps_.Route(input_.state());
  // Behaviours attached during the loop lie past this count. Removed ones leave null, hence the
  // check of `b`.
  std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->IsActiveAndEnabled()) Run(*b, Moment::Frame);
  }
  sequences_.Resume();
  tweens_.Update(clock_.delta, clock_.frame);
  // Counted again, since frames, sequences and tweens may have attached more.
  count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->IsActiveAndEnabled()) Run(*b, Moment::Gui);
  }
  // These only join the queue, which RemovePending empties a few steps below.
  for (Object* o : timed_destruction_.TakeDue(clock_.time)) Destroy(o);
  audio_->Update(*this);
  // By now the frame's loops are done, so objects can be freed. The new scene gets OnCreate here
  // and OnSceneStart in the next step.
  if (std::optional<int> next = scenes_.TakeRequest()) LoadSceneNow(*next);
  RemovePending();
  // Every change of the frame in one write.
  store_.Commit();
  // Last, so that events from the load and the removals go out with this frame.
  events_.Flush();
}

void World::RunPendingStarts() {
  // Starts may make objects whose starts run in this same pass.
  for (std::size_t i = 0; i < pending_start_.size(); ++i) {
    Behaviour* b = pending_start_[i];
    if (!b) continue;
    pending_start_[i] = nullptr;
    // Cleared even when the start is skipped, so a behaviour switched off before its start can be
    // queued again by its next OnEnable.
    b->start_queued_ = false;
    if (b->started_ || !b->IsActiveAndEnabled()) continue;
    b->started_ = true;
    Run(*b, Moment::SceneStart);
  }
  pending_start_.clear();
}

// ---------------------------------------------------------------- facilities

void World::Animate(Object* object, const TweenSpec& tween) {
  if (object) tweens_.Start(*object, tween, clock_.frame);
}

void World::set_render_server(std::unique_ptr<RenderServer> server) {
  // The old server is destroyed here, so raw pointers to it held elsewhere end with this call. The
  // same goes for the audio server and the system.
  render_ = std::move(server);
}
void World::set_audio_server(std::unique_ptr<AudioServer> server) {
  audio_ = std::move(server);
}
void World::set_system(std::unique_ptr<SystemServices> system) {
  system_ = std::move(system);
}

void World::OpenUrl(const std::string& url) {
  // Recorded before the call, so the event appears even when the system refuses the address.
  events_.Emit("open_url", {{"url", url}});
  system_->OpenUrl(url);
}

void World::Log(std::string_view line) {
  std::string text(line);
  events_.Emit("log", {{"line", text}});
  if (log_observer_) log_observer_(text);
  if (verbose_) std::cerr << text << '\n';
}

}  // namespace engine
