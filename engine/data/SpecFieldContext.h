#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/FieldCodec.h"
#include "engine/data/ObjectSpec.h"
#include "engine/data/SceneReader.h"

namespace engine {

/// Resolves the references of field values against a document of object specs while it is
/// checked, and against the objects built from it while they are filled.
class SpecFieldContext : public FieldContext {
  public:
    /// rootIsObject: the document root is an object (a template), not a scene's virtual root.
    SpecFieldContext(const ObjectSpec& documentRoot, bool rootIsObject,
                     TemplateProvider& templates);

    /// The object paths of the next values are relative to.
    void setReferenceRoot(const ObjectSpec* root) { referenceRoot_ = root; }
    /// The objects built from the specs (for object()).
    void setBuilt(const std::unordered_map<const ObjectSpec*, GameObject*>* built) {
        built_ = built;
    }

    /// "" when path names an object (carrying componentType when set), else why not.
    std::string checkObject(const std::string& path, const std::type_info* componentType) override;
    /// The built object at path from the reference root.
    GameObject* object(const std::string& path) override;
    /// True when the template exists.
    bool templateExists(const std::string& name) override;

  private:
    const ObjectSpec* find(const std::string& path) const;

    const ObjectSpec& documentRoot_;
    bool rootIsObject_;
    TemplateProvider& templates_;
    const ObjectSpec* referenceRoot_ = nullptr;
    const std::unordered_map<const ObjectSpec*, GameObject*>* built_ = nullptr;
};

}  // namespace engine
