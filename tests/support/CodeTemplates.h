#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace testsupport {

/// Spawn templates built in code: each name has a builder that fills the fresh copy.
class CodeTemplates : public engine::TemplateSource {
  public:
    using Builder = std::function<void(engine::GameObject&)>;

    /// Adds (or replaces) a template.
    void add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
    bool exists(const std::string& name) override { return builders_.count(name) > 0; }
    engine::GameObject* instantiate(const std::string& name, const engine::Vec3& position,
                                    const engine::Quat& rotation,
                                    engine::Transform* parent) override {
        auto it = builders_.find(name);
        if (it == builders_.end())
            return nullptr;
        engine::World& world = engine::Engine::current().world();
        engine::GameObject* copy = world.createInactive(name + "(Clone)", parent, true);
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
        it->second(*copy);
        world.awaken({copy});
        ++counts_[name];
        return copy;
    }
    /// Copies of a template that are alive (spawned and not yet destroyed).
    std::vector<engine::GameObject*> alive(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (const auto& object : engine::Engine::current().world().objects()) {
            if (object->name() == name + "(Clone)" && !object->destroyed())
                out.push_back(object.get());
        }
        return out;
    }
    /// Number of copies of a template spawned so far.
    int spawned(const std::string& name) const {
        auto it = counts_.find(name);
        return it == counts_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, Builder> builders_;
    std::map<std::string, int> counts_;
};

}  // namespace testsupport
