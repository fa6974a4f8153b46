#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/message.h"

namespace engine {

class World;
class Component;

enum class Space { Self, World };

// A node of the scene graph: a name, a tag, an active flag, a transform
// relative to its parent, children, and attached components (behaviours
// among them). Objects are made and destroyed only through the World.
class Object {
 public:
  Object(World& world, int id, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  World& world() const { return world_; }
  // Creation order: ids grow with every object made.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // "Untagged" unless set.
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  // The resource path this object was copied from, on the root of a copy.
  const std::string& template_path() const { return template_path_; }
  bool persistent() const { return persistent_; }
  bool destroyed() const { return destroy_pending_; }

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const;
  // Calls the enable/disable moments of the behaviours below whose state in
  // the hierarchy changes; a deactivated object's sequences end.
  void SetActive(bool active);

  // Transform.
  glm::vec3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(glm::vec3 p) { local_position_ = p; }
  glm::quat LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(glm::quat q) { local_rotation_ = glm::normalize(q); }
  glm::vec3 LocalScale() const { return local_scale_; }
  void SetLocalScale(glm::vec3 s) { local_scale_ = s; }
  glm::vec3 LocalEulerAngles() const { return EulerAngles(local_rotation_); }
  void SetLocalEulerAngles(glm::vec3 degrees) { local_rotation_ = Euler(degrees); }

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 p);
  glm::quat Rotation() const;
  void SetRotation(glm::quat q);
  glm::vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  // The product of the local scales up the hierarchy.
  glm::vec3 LossyScale() const;
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local_point) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world_point) const;

  glm::vec3 Forward() const { return Rotation() * kForward; }
  glm::vec3 Up() const { return Rotation() * kUp; }
  glm::vec3 Right() const { return Rotation() * kRight; }
  // Turns so that the forward axis points at `target`, with the up axis as
  // close to `up` as possible.
  void LookAt(glm::vec3 target, glm::vec3 up = kUp);
  void Translate(glm::vec3 delta, Space space = Space::Self);
  // Turns by `degrees` about z, x, then y: about the own axes (Self) or the
  // world's.
  void Rotate(glm::vec3 degrees, Space space = Space::Self);

  // Hierarchy.
  Object* Parent() const { return parent_; }
  // With keep_world the world placement stays; otherwise the local one does.
  void SetParent(Object* parent, bool keep_world = true);
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object* Child(int index) const;
  // The first direct child of that name, or nullptr.
  Object* FindChild(std::string_view name) const;
  // This object or the first descendant of that name (depth first).
  Object* FindDescendant(std::string_view name);
  bool IsDescendantOf(const Object* ancestor) const;

  // Components. Add runs the behaviour's creation moment at once (or when a
  // copy that is being built is complete).
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetInChildren(bool include_inactive = false) {
    if (!include_inactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (Object* child : children_)
      if (T* t = child->GetInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // By-name messages: every behaviour of this object (or of this object and
  // its descendants) that handles `name` is called with `arg`.
  void SendMessage(std::string_view name, const MessageArg& arg = {});
  void BroadcastMessage(std::string_view name, const MessageArg& arg = {});

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  bool Deliver(std::string_view name, const MessageArg& arg);
  void CollectSubtree(std::vector<Object*>& out);

  World& world_;
  int id_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string template_path_;
  bool active_self_ = true;
  bool persistent_ = false;
  bool destroy_pending_ = false;
  glm::vec3 local_position_{0.0f};
  glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 local_scale_{1.0f};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Something attached to an object: a behaviour, a sound source, a label...
class Component {
 public:
  // The kinds that the renderer gathers from the scene each frame, told
  // apart without a type test per component.
  enum class Drawn : std::uint8_t {
    None,
    Mesh,
    Camera,
    Text,
    LetterSpacing,
    Light,
    Particles,
    Impostor,
    Canvas,
  };

  virtual ~Component() = default;
  Object* object() const { return object_; }
  World& world() const { return object_->world(); }
  bool removed() const { return remove_pending_; }
  Drawn drawn() const { return drawn_; }

 protected:
  Component() = default;
  explicit Component(Drawn drawn) : drawn_(drawn) {}

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool remove_pending_ = false;
  Drawn drawn_ = Drawn::None;
};

}  // namespace engine
