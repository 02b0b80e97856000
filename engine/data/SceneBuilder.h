#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/ObjectSpec.h"
#include "engine/data/SceneReader.h"

namespace engine {

/// Creates scene objects from checked object specs: every object and component first, then the
/// field values (so references reach objects later in the file), then Awake/OnEnable.
class SceneBuilder {
  public:
    SceneBuilder(World& world, TemplateProvider& templates);

    /// Builds the top-level objects of a scene (the children of its virtual root).
    std::vector<GameObject*> buildScene(const ObjectSpec& sceneRoot);
    /// Builds a template copy named name under parent (null: a root) at a local pose.
    GameObject* buildTemplate(const ObjectSpec& templateRoot, const std::string& name,
                              const Vec3& position, const Quat& rotation, Transform* parent);

  private:
    GameObject* create(const ObjectSpec& spec, Transform* parent);
    void fill(const ObjectSpec& documentRoot, bool rootIsObject);

    World& world_;
    TemplateProvider& templates_;
    std::unordered_map<const ObjectSpec*, GameObject*> built_;
    std::vector<Component*> components_;  // in walk order
};

}  // namespace engine
