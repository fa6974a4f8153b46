#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/headless/null_servers.h"

namespace engine {

World* World::current_ = nullptr;

World::World() {
  current_ = this;
  render_ = std::make_unique<NullRenderServer>();
  audio_ = std::make_unique<NullAudioServer>();
  system_ = std::make_unique<HeadlessSystem>();
  store_.OpenInMemory();
  store_.SetWriteObserver([this](const std::string& key, int value) {
    events_.Emit("store", {{"key", key}, {"value", value}});
  });
}

World::~World() {
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
  sequences_.clear();
  // Behaviours go before the objects that hold them; no moments run now.
  behaviours_.clear();
  objects_.clear();
  if (current_ == this) current_ = nullptr;
}

World& World::Current() {
  return *current_;
}
bool World::HasCurrent() {
  return current_ != nullptr;
}

// ---------------------------------------------------------------- objects

Object* World::CreateObject(std::string name, Object* parent) {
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
  BeginBatch();
  Object* root = factory ? (*factory)(*this) : nullptr;
  if (!root) {
    Log("ERROR: missing template '" + std::string(path) + "'");
    std::string name(path);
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
  batch.swap(pending_create_);
  for (Behaviour* b : batch)
    if (b && !b->created_ && b->object()->ActiveInHierarchy()) CreateNow(*b);
}

void World::Attached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  behaviours_.push_back(b);
  if (batch_depth_ > 0)
    pending_create_.push_back(b);
  else if (b->object()->ActiveInHierarchy())
    CreateNow(*b);
}

void World::Run(Behaviour& b, Moment moment) {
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
    static const char* const kNames[] = {"OnCreate", "OnEnable", "OnDisable", "OnSceneStart",
                                         "OnFrame",  "OnGui",    "OnDestroy"};
    LogFailure(b.ClassName() + "." + kNames[static_cast<int>(moment)]);
  }
}

void World::LogFailure(const std::string& where) {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log("ERROR: " + where + " failed: " + what);
}

void World::CreateNow(Behaviour& b) {
  b.created_ = true;
  Run(b, Moment::Create);
  if (b.removed() || !b.object()->ActiveInHierarchy() || !b.enabled_ || b.enable_called_) return;
  b.enable_called_ = true;
  Run(b, Moment::Enable);
  if (!b.started_ && !b.start_queued_) {
    b.start_queued_ = true;
    pending_start_.push_back(&b);
  }
}

static void CollectActive(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (Object* c : o.Children())
    if (c->ActiveSelf()) CollectActive(*c, out);
}

void World::Activated(Object& root) {
  std::vector<Object*> objects;
  CollectActive(root, objects);
  for (Object* o : objects) {
    std::size_t count = o->components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b || !o->ActiveInHierarchy()) continue;
      if (!b->created_) {
        if (batch_depth_ == 0) CreateNow(*b);
        continue;
      }
      if (b->enabled_ && !b->enable_called_) {
        b->enable_called_ = true;
        Run(*b, Moment::Enable);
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
  pending_destroy_objects_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->remove_pending_) return;
  component->remove_pending_ = true;
  pending_destroy_components_.push_back(component);
}

void World::DestroyAfter(Object* object, float seconds) {
  if (object) timed_destroy_.push_back({object, time_ + seconds});
}

void World::MarkPersistent(Object* object) {
  if (object) object->persistent_ = true;
}

Object* World::FindWithTag(std::string_view tag) const {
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
    DropSequencesOf(*b);
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    std::replace(pending_start_.begin(), pending_start_.end(), b, static_cast<Behaviour*>(nullptr));
    std::replace(pending_create_.begin(), pending_create_.end(), b,
                 static_cast<Behaviour*>(nullptr));
  }
  if (auto* s = dynamic_cast<SoundSource*>(&component)) audio_->Forget(*s);
  if (auto* button = dynamic_cast<Button*>(&component); button && button == pressed_button_)
    pressed_button_ = nullptr;
}

void World::EndBehaviour(Behaviour& b, bool active) {
  if (active && b.enabled() && b.created()) Run(b, Moment::Disable);
  if (b.created()) Run(b, Moment::Destroy);
}

void World::DestroyNow(const std::vector<Object*>& doomed) {
  if (doomed.empty()) return;
  for (Object* o : doomed) o->destroy_pending_ = true;
  for (Object* o : doomed) {
    bool active = o->ActiveInHierarchy();
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
        EndBehaviour(*b, active && b->enable_called_);
        b->enable_called_ = false;
      }
  }
  for (Object* o : doomed) {
    for (auto& c : o->components_) ComponentGone(*c);
    tweens_.Forget(o);
  }
  std::erase_if(timed_destroy_, [](const TimedDestroy& t) { return t.object->destroy_pending_; });
  std::erase_if(pending_destroy_objects_, [](Object* o) { return o->destroy_pending_; });
  std::erase_if(pending_destroy_components_,
                [](Component* c) { return c->object()->destroy_pending_; });
  for (Object* o : doomed) {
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
    gone.swap(pending_destroy_components_);
    for (Component* c : gone) {
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        EndBehaviour(*b, b->enable_called_ && c->object()->ActiveInHierarchy());
        b->enable_called_ = false;
      }
      ComponentGone(*c);
    }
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
      for (Object* other : roots)
        if (other != r && r->IsDescendantOf(other)) inside = true;
      if (inside || std::find(doomed.begin(), doomed.end(), r) != doomed.end()) continue;
      r->CollectSubtree(doomed);
    }
    DestroyNow(doomed);
  }
  std::erase_if(behaviours_, [](Behaviour* b) { return b == nullptr; });
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int number, std::string name, SceneBuilder builder) {
  for (auto& s : scenes_)
    if (s.number == number) {
      s.name = std::move(name);
      s.builder = std::move(builder);
      return;
    }
  scenes_.push_back({number, std::move(name), std::move(builder)});
}

std::string World::SceneName(int number) const {
  for (auto& s : scenes_)
    if (s.number == number) return s.name;
  return std::to_string(number);
}

std::optional<int> World::SceneNumber(std::string_view name) const {
  for (auto& s : scenes_)
    if (s.name == name) return s.number;
  return std::nullopt;
}

void World::LoadScene(int number) {
  const Scene* scene = nullptr;
  for (auto& s : scenes_)
    if (s.number == number) scene = &s;
  if (!scene) {
    Log("ERROR: no scene number " + std::to_string(number));
    return;
  }
  std::vector<Object*> doomed;
  for (auto& o : objects_)
    if (!o->parent_ && !o->persistent_) o->CollectSubtree(doomed);
  DestroyNow(doomed);
  pressed_button_ = nullptr;
  active_scene_ = number;
  render_environment_ = RenderEnvironment{};
  BeginBatch();
  scene->builder(*this);
  EndBatch();
  events_.Emit("load", {{"scene", scene->name}});
}

TapDispatcher* World::tap_dispatcher() const {
  for (auto& o : objects_)
    if (o->ActiveInHierarchy())
      if (auto* d = o->Get<TapDispatcher>()) return d;
  return nullptr;
}

// ---------------------------------------------------------------- frames

void World::Step(float delta_time) {
  ++frame_count_;
  time_ = frame_count_ == 0 ? 0.0 : time_ + delta_time;
  delta_time_ = delta_time;
  events_.SetClock(frame_count_, time_);
  input_.BeginFrame(frame_count_);
  fade_.Tick(delta_time_, [this](int scene) { LoadScene(scene); });
  RunPendingStarts();
  DispatchTaps();
  std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->IsActiveAndEnabled()) Run(*b, Moment::Frame);
  }
  ResumeSequences();
  tweens_.Update(delta_time_, frame_count_);
  count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->IsActiveAndEnabled()) Run(*b, Moment::Gui);
  }
  for (std::size_t i = 0; i < timed_destroy_.size(); ++i)
    if (time_ >= timed_destroy_[i].when - 1e-6) Destroy(timed_destroy_[i].object);
  std::erase_if(timed_destroy_, [this](const TimedDestroy& t) { return time_ >= t.when - 1e-6; });
  audio_->Update(*this);
  RemovePending();
  // Every change of the frame in one write.
  store_.Commit();
  events_.Flush();
}

void World::RunPendingStarts() {
  // Starts may make objects whose starts run in this same pass.
  for (std::size_t i = 0; i < pending_start_.size(); ++i) {
    Behaviour* b = pending_start_[i];
    if (!b) continue;
    pending_start_[i] = nullptr;
    b->start_queued_ = false;
    if (b->started_ || !b->IsActiveAndEnabled()) continue;
    b->started_ = true;
    Run(*b, Moment::SceneStart);
  }
  pending_start_.clear();
}

void World::DispatchTaps() {
  const InputState& in = input_.state();
  if (!in.pointer_pressed && !in.pointer_released) return;
  TapDispatcher* dispatcher = tap_dispatcher();
  bool live = dispatcher && dispatcher->enabled;
  if (in.pointer_pressed) pressed_button_ = live ? ButtonAt(in.pointer_position) : nullptr;
  if (in.pointer_released) {
    Button* pressed = pressed_button_;
    pressed_button_ = nullptr;
    if (!live || !pressed) return;
    Button* button = ButtonAt(in.pointer_position);
    if (button != pressed) return;
    events_.Emit("tap", {{"object", button->object()->name()}});
    if (!button->on_click) return;
    try {
      button->on_click();
    } catch (...) {
      LogFailure("button '" + button->object()->name() + "' on_click");
    }
  }
}

// ---------------------------------------------------------------- sequences

SequenceId World::StartSequence(Behaviour& owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return 0;
  RunningSequence entry{h, &owner, next_sequence_id_++, 0.0, 0, false};
  if (h.done()) {
    ++owner.running_sequences_;
    FinishSequence(entry);
    return entry.id;
  }
  if (owner.removed() || !owner.object()->ActiveInHierarchy()) {
    h.destroy();
    return 0;
  }
  ++owner.running_sequences_;
  Suspend(entry);
  entry.wake_frame = frame_count_ + 1;
  sequences_.push_back(entry);
  return entry.id;
}

bool World::Suspend(RunningSequence& entry) {
  auto& p = entry.handle.promise();
  entry.wake_frame = frame_count_ + 1;
  entry.wake_time = p.wait == Sequence::promise_type::Wait::Seconds ? time_ + p.seconds : 0.0;
  return true;
}

void World::FinishSequence(RunningSequence& entry) {
  if (!entry.handle) return;
  auto& p = entry.handle.promise();
  if (p.error) {
    std::string who = entry.owner ? entry.owner->ClassName() : std::string("a removed behaviour");
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      Log("ERROR: a sequence of " + who + " stopped: " + e.what());
    } catch (...) {
      Log("ERROR: a sequence of " + who + " stopped");
    }
  }
  entry.handle.destroy();
  entry.handle = {};
  entry.dead = true;
  if (entry.owner) --entry.owner->running_sequences_;
}

void World::DropSequencesOf(Behaviour& owner) {
  if (owner.running_sequences_ == 0) return;
  for (auto& s : sequences_) {
    if (s.owner != &owner || !s.handle) continue;
    s.dead = true;
    s.owner = nullptr;
    if (s.handle == running_handle_) continue;  // finished once it yields
    s.handle.destroy();
    s.handle = {};
  }
  owner.running_sequences_ = 0;
}

void World::StopSequence(Behaviour& owner, SequenceId id) {
  for (auto& s : sequences_)
    if (s.owner == &owner && s.id == id) s.dead = true;
}

void World::StopSequences(Behaviour& owner) {
  if (owner.running_sequences_ == 0) return;
  for (auto& s : sequences_)
    if (s.owner == &owner) s.dead = true;
}

std::size_t World::running_sequences() const {
  std::size_t n = 0;
  for (auto& s : sequences_)
    if (s.handle && !s.dead) ++n;
  return n;
}

void World::ResumeSequences() {
  std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!sequences_[i].handle) continue;
    if (!sequences_[i].dead && !sequences_[i].owner->object()->ActiveInHierarchy())
      sequences_[i].dead = true;
    if (sequences_[i].dead) continue;
    RunningSequence& e = sequences_[i];
    if (frame_count_ < e.wake_frame) continue;
    auto& p = e.handle.promise();
    using Wait = Sequence::promise_type::Wait;
    if (p.wait == Wait::Seconds && time_ < e.wake_time - 1e-6) continue;
    if (p.wait == Wait::Until && p.until) {
      bool ready = false;
      try {
        ready = p.until();
      } catch (...) {
        p.error = std::current_exception();  // logged when the sequence is finished below
        sequences_[i].dead = true;
        continue;
      }
      if (!ready) continue;
    }
    // The condition and the step may start sequences, which moves the list:
    // from here on only the index is safe, not `e`.
    p.wait = Wait::None;
    Sequence::Handle h = sequences_[i].handle;
    running_handle_ = h;
    h.resume();
    running_handle_ = {};
    if (h.done())
      FinishSequence(sequences_[i]);
    else
      Suspend(sequences_[i]);
  }
  // Ended and stopped sequences leave the list.
  for (auto& s : sequences_)
    if (s.dead && s.handle) FinishSequence(s);
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}

// ---------------------------------------------------------------- facilities

void World::Animate(Object* object, const TweenSpec& tween) {
  if (object) tweens_.Start(*object, tween, frame_count_);
}

static std::optional<float> HitSphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r) {
  glm::vec3 oc = o - c;
  float cc = glm::dot(oc, oc) - r * r;
  if (cc < 0.0f) return std::nullopt;  // rays that start inside see nothing of it
  float b = glm::dot(oc, d);
  float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0.0f) return std::nullopt;
  return t;
}

static std::optional<float> HitBox(const Object& obj, const BoxCollider& box, glm::vec3 o,
                                   glm::vec3 d) {
  glm::mat4 inv = glm::inverse(obj.WorldMatrix());
  glm::vec3 lo = glm::vec3(inv * glm::vec4(o, 1.0f)) - box.center;
  glm::vec3 ld = glm::vec3(inv * glm::vec4(d, 0.0f));
  glm::vec3 half = box.size * 0.5f;
  float tmin = -1e30f, tmax = 1e30f;
  bool inside = true;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(lo[a]) > half[a]) inside = false;
    if (std::fabs(ld[a]) < 1e-12f) {
      if (std::fabs(lo[a]) > half[a]) return std::nullopt;
      continue;
    }
    float t1 = (-half[a] - lo[a]) / ld[a];
    float t2 = (half[a] - lo[a]) / ld[a];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (inside || tmin < 0.0f) return std::nullopt;
  return tmin;  // the local ray keeps the world's parameter: d is a unit vector
}

std::optional<RaycastHit> World::Raycast(glm::vec3 origin, glm::vec3 direction,
                                         float max_distance) {
  if (glm::length(direction) < 1e-12f) return std::nullopt;
  glm::vec3 d = glm::normalize(direction);
  std::optional<RaycastHit> best;
  for (auto& o : objects_) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->components_) {
      auto* col = dynamic_cast<Collider*>(c.get());
      if (!col || !col->enabled) continue;
      std::optional<float> t;
      if (auto* s = dynamic_cast<SphereCollider*>(col)) {
        glm::vec3 scale = glm::abs(o->LossyScale());
        float r = s->radius * std::max(scale.x, std::max(scale.y, scale.z));
        t = HitSphere(origin, d, o->TransformPoint(s->center), r);
      } else if (auto* b = dynamic_cast<BoxCollider*>(col)) {
        t = HitBox(*o, *b, origin, d);
      }
      if (!t || *t > max_distance) continue;
      if (!best || *t < best->distance) best = RaycastHit{col, o.get(), origin + d * *t, *t};
    }
  }
  return best;
}

std::optional<World::ScreenRect> World::UiScreenRect(const Object& object) const {
  // Walk up to the canvas, then place each level inside the one above it.
  std::vector<const Object*> chain;
  const Canvas* canvas = nullptr;
  for (const Object* o = &object; o; o = o->Parent()) {
    if ((canvas = o->Get<Canvas>())) break;
    chain.push_back(o);
  }
  if (!canvas) return std::nullopt;
  glm::vec2 screen(screen_size_);
  ScreenRect rect{{0.0f, 0.0f}, screen};
  glm::vec2 scale(canvas->ScaleFactor(screen));
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Object* o = *it;
    const UiRect* ui = o->Get<UiRect>();
    glm::vec2 anchor = ui ? ui->anchor : glm::vec2(0.5f);
    glm::vec2 point = rect.min + anchor * rect.size + glm::vec2(o->LocalPosition()) * scale;
    scale *= glm::vec2(o->LocalScale());
    glm::vec2 size = ui ? ui->size * scale : glm::vec2(0.0f);
    glm::vec2 pivot = ui ? ui->pivot : glm::vec2(0.5f);
    glm::vec2 min = point - pivot * size;
    for (int a = 0; a < 2; ++a)
      if (size[a] < 0.0f) {
        min[a] += size[a];
        size[a] = -size[a];
      }
    rect = {min, size};
  }
  return rect;
}

static void CollectButtons(const World& world, Object& o, glm::vec2 p, Button*& hit) {
  if (!o.ActiveSelf()) return;
  if (auto* b = o.Get<Button>(); b && b->interactable && o.Get<UiRect>())
    if (auto rect = world.UiScreenRect(o); rect && rect->Contains(p)) hit = b;
  for (Object* c : o.Children()) CollectButtons(world, *c, p, hit);
}

Button* World::ButtonAt(glm::vec2 point) const {
  std::vector<std::pair<int, Object*>> canvases;
  for (auto& o : objects_)
    if (auto* c = o->Get<Canvas>(); c && o->ActiveInHierarchy())
      canvases.push_back({c->sort_order, o.get()});
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto& a, auto& b) { return a.first < b.first; });
  Button* hit = nullptr;
  for (auto& [order, o] : canvases) CollectButtons(*this, *o, point, hit);
  return hit;
}

void World::set_render_server(std::unique_ptr<RenderServer> server) {
  render_ = std::move(server);
}
void World::set_audio_server(std::unique_ptr<AudioServer> server) {
  audio_ = std::move(server);
}
void World::set_system(std::unique_ptr<SystemServices> system) {
  system_ = std::move(system);
}

void World::OpenUrl(const std::string& url) {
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
