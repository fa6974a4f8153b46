/*
 * Keeps the transform, active state, hierarchy and messages of a scene node. Only local transform
 * values are stored; world ones are worked out by walking up the parents on each call, so a moved
 * parent needs no update below it. Setters of world values convert through the parent. The World
 * is told when the active state in the hierarchy changes and when a component is attached.
 */
#include "engine/object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/behaviour.h"
#include "engine/world.h"

namespace engine {

Object::Object(World& world, int id, std::string name)
    : world_(world), id_(id), name_(std::move(name)) {}

// Defined here, where Component is a complete type, as the owned components are deleted with the
// object; children are plain pointers and are not.
Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active == active_self_) return;
  bool was = ActiveInHierarchy();
  active_self_ = active;
  bool now = ActiveInHierarchy();
  // Under an inactive parent the flag changes but the state in the hierarchy does not, so the
  // world is not told.
  if (was == now) return;
  if (now)
    world_.Activated(*this);
  else
    world_.Deactivated(*this);
}

glm::mat4 Object::LocalMatrix() const {
  // Applied to a point from right to left: scale, then turn, then move.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), local_position_);
  m *= glm::mat4_cast(local_rotation_);
  return glm::scale(m, local_scale_);
}

glm::mat4 Object::WorldMatrix() const {
  glm::mat4 m = LocalMatrix();
  for (const Object* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

glm::vec3 Object::Position() const {
  if (!parent_) return local_position_;
  return glm::vec3(parent_->WorldMatrix() * glm::vec4(local_position_, 1.0f));
}

void Object::SetPosition(glm::vec3 p) {
  if (!parent_) {
    local_position_ = p;
    return;
  }
  local_position_ = parent_->InverseTransformPoint(p);
}

glm::quat Object::Rotation() const {
  glm::quat q = local_rotation_;
  for (const Object* p = parent_; p; p = p->parent_) q = p->local_rotation_ * q;
  return q;
}

void Object::SetRotation(glm::quat q) {
  if (!parent_) {
    SetLocalRotation(q);
    return;
  }
  // World rotation is parent * local, so the parent's is undone on the left.
  SetLocalRotation(glm::inverse(parent_->Rotation()) * q);
}

glm::vec3 Object::LossyScale() const {
  glm::vec3 s = local_scale_;
  for (const Object* p = parent_; p; p = p->parent_) s *= p->local_scale_;
  return s;
}

glm::vec3 Object::TransformPoint(glm::vec3 local_point) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local_point, 1.0f));
}

glm::vec3 Object::InverseTransformPoint(glm::vec3 world_point) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world_point, 1.0f));
}

void Object::LookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 dir = target - Position();
  if (glm::length(dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, up));
}

void Object::Translate(glm::vec3 delta, Space space) {
  if (space == Space::Self) delta = Rotation() * delta;
  SetPosition(Position() + delta);
}

void Object::Rotate(glm::vec3 degrees, Space space) {
  glm::quat turn = Euler(degrees);
  // A turn multiplied on the right is about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(local_rotation_ * turn);
  else
    SetRotation(turn * Rotation());
}

void Object::SetParent(Object* parent, bool keep_world) {
  if (parent == parent_) return;
  // True for the object itself too, so no parent can close a loop that the upward walks would
  // never leave.
  if (parent && parent->IsDescendantOf(this)) {
    world_.Log("SetParent: '" + parent->name() + "' is below '" + name_ + "'; not moved");
    return;
  }
  // Measured before the links change, since all of it depends on the old parent.
  bool was_active = ActiveInHierarchy();
  glm::vec3 position = Position();
  glm::quat rotation = Rotation();
  glm::vec3 scale = LossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world) {
    SetPosition(position);
    SetRotation(rotation);
    glm::vec3 parent_scale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 becomes 0.5; where the parent's is 0 the world
    // value is stored undivided.
    for (int i = 0; i < 3; ++i)
      local_scale_[i] = parent_scale[i] != 0.0f ? scale[i] / parent_scale[i] : scale[i];
  }
  bool now_active = ActiveInHierarchy();
  if (was_active != now_active) {
    if (now_active)
      world_.Activated(*this);
    else
      world_.Deactivated(*this);
  }
}

Object* Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index];
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Object* Object::FindDescendant(std::string_view name) {
  if (name_ == name) return this;
  for (Object* c : children_)
    if (Object* found = c->FindDescendant(name)) return found;
  return nullptr;
}

bool Object::IsDescendantOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void Object::Attach(std::unique_ptr<Component> component) {
  // Set before Attached, because the component reaches its world through this pointer.
  component->object_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  world_.Attached(c);
}

bool Object::Deliver(std::string_view name, const MessageArg& arg) {
  World::Running running(world_);
  bool handled = false;
  // Handlers may add components; walk by index over the ones there now.
  std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b) continue;
    const MessageTable* table = b->Messages();
    if (!table) continue;
    auto it = table->find(name);
    if (it == table->end()) continue;
    handled = true;
    // A handler that throws is logged and still counts as handling the message, and the components
    // after it get their turn.
    try {
      it->second(*b, arg);
    } catch (...) {
      world_.LogFailure(b->ClassName() + " message '" + std::string(name) + "'");
    }
  }
  return handled;
}

void Object::SendMessage(std::string_view name, const MessageArg& arg) {
  if (!Deliver(name, arg))
    world_.Log("message '" + std::string(name) + "' to '" + name_ + "': nothing handles it");
}

void Object::BroadcastMessage(std::string_view name, const MessageArg& arg) {
  // Gathered before any delivery, so handlers that change the children do not disturb the walk.
  std::vector<Object*> subtree;
  CollectSubtree(subtree);
  bool handled = false;
  // Deliver stands first: the other way round, || would skip the remaining objects after the first
  // success.
  for (Object* o : subtree) handled = o->Deliver(name, arg) || handled;
  if (!handled)
    world_.Log("broadcast '" + std::string(name) + "' to '" + name_ + "': nothing handles it");
}

void Object::CollectSubtree(std::vector<Object*>& out) {
  out.push_back(this);
  for (Object* c : children_) c->CollectSubtree(out);
}

}  // namespace engine
