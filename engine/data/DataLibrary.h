#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/ObjectSpec.h"
#include "engine/data/SceneReader.h"

namespace engine {

/// A scene of the scene list: its name and its file below scenes/.
struct SceneEntry {
    std::string name;
    std::string file;
};

/// The scenes and spawn templates below a data root: scenes/list.json (the scene list in build
/// order, the only way a scene name reaches a file), scenes/*.json and templates/NAME.json.
/// Templates are read and checked once and kept.
class DataLibrary : public SceneSource, public TemplateSource, public TemplateProvider {
  public:
    /// A library over root (nothing is read yet).
    explicit DataLibrary(std::string root);

    /// The data root.
    const std::string& root() const { return root_; }
    /// Reads scenes/list.json: {"scenes": [{"name": NAME, "file": FILE}, ...]}; false with error.
    bool readSceneList(std::string& error);
    /// The scene list read last.
    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    /// The names of the scene list, in order.
    std::vector<std::string> sceneNames() const;
    /// Reads and checks a scene of the list; null (errors added) when it cannot be built.
    std::shared_ptr<const ObjectSpec> readScene(const std::string& sceneName,
                                                std::vector<std::string>& errors);
    /// Checks the scene list, every scene file and every template file; every error found.
    std::vector<std::string> validateAll();
    /// True when a name may name a template file: letters, digits, space and _-(). only.
    static bool validName(const std::string& name);

    /// SceneSource: the step that builds a checked scene.
    std::function<void()> prepare(const std::string& sceneName, std::string& error) override;
    /// TemplateSource: true when the template file exists.
    bool exists(const std::string& name) override;
    /// TemplateSource: builds a checked copy named name + "(Clone)"; null (logged) when the
    /// template is unknown or has errors.
    GameObject* instantiate(const std::string& name, const Vec3& position, const Quat& rotation,
                            Transform* parent) override;
    /// TemplateProvider: true when the template file exists.
    bool templateExists(const std::string& name) override { return exists(name); }
    /// TemplateProvider: the checked root of a template (read once), or null.
    const ObjectSpec* templateSpec(const std::string& name,
                                   std::vector<std::string>& errors) override;

  private:
    struct CachedTemplate {
        std::unique_ptr<ObjectSpec> spec;  // null when it has errors
        bool reading = false;
    };
    std::shared_ptr<const ObjectSpec> readSceneFile(const std::string& file,
                                                    std::vector<std::string>& errors);
    std::string scenePath(const std::string& file) const;
    std::string templatePath(const std::string& name) const;

    std::string root_;
    std::vector<SceneEntry> scenes_;
    std::map<std::string, CachedTemplate> templates_;
    std::unordered_map<std::string, bool> existing_;
};

}  // namespace engine
