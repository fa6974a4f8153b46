/*
 * Flattens the world's objects into one JSON array, with each parent given by id instead of by
 * nesting. It only reads the world, and a missing parent, template or text is written as null, so
 * every entry has the same keys.
 */
#include "engine/scene_dump.h"

#include "engine/world.h"

namespace engine {

namespace {

nlohmann::json Vector(glm::vec3 v) {
  return nlohmann::json::array({v.x, v.y, v.z});
}

// A label's text wins when the object also has a `Text3D`. The null pointer becomes JSON null,
// distinct from a text that is empty.
nlohmann::json TextOf(const Object& object) {
  if (auto* label = object.Get<Label>()) return label->text;
  if (auto* text = object.Get<Text3D>()) return text->text;
  return nullptr;
}

}  // namespace

nlohmann::json DumpObjects(const World& world) {
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& o : world.objects()) {
    nlohmann::json behaviours = nlohmann::json::array();
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<const Behaviour*>(c.get())) behaviours.push_back(b->ClassName());
    objects.push_back({
        {"id", o->id()},
        {"parent", o->Parent() ? nlohmann::json(o->Parent()->id()) : nlohmann::json(nullptr)},
        {"name", o->name()},
        {"tag", o->tag()},
        {"active", o->ActiveInHierarchy()},
        {"template",
         o->template_path().empty() ? nlohmann::json(nullptr) : nlohmann::json(o->template_path())},
        {"position", Vector(o->Position())},
        {"forward", Vector(o->Forward())},
        {"up", Vector(o->Up())},
        {"scale", Vector(o->LocalScale())},
        {"behaviours", behaviours},
        {"text", TextOf(*o)},
    });
  }
  return objects;
}

}  // namespace engine
