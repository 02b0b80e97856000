#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/data/ObjectSpec.h"

namespace engine {

/// Gives the scene reader checked templates for "template": NAME object entries.
class TemplateProvider {
  public:
    virtual ~TemplateProvider() = default;
    /// True when a template file of that name exists.
    virtual bool templateExists(const std::string& name) = 0;
    /// The checked root of a template, or null; the template's own errors are added to errors
    /// the first time it is read.
    virtual const ObjectSpec* templateSpec(const std::string& name,
                                           std::vector<std::string>& errors) = 0;
};

/// Reads one scene or template document into object specs and checks it against the type
/// registry. Every problem is added to the error list as "FILE: object PATH, component TYPE,
/// field NAME: what is wrong"; a document with errors must not be built.
///
/// A scene document is {"objects": [entry, ...]}; a template document is one entry. An entry
/// holds "name", "tag", "layer" (name or number), "active", "position", "rotation" (Euler
/// degrees), "scale", "components" ([{"type": T, "enabled": b, field: value, ...}]) and
/// "children"; or "template": NAME with overrides of name, tag, layer, active, position,
/// rotation, scale and of component fields by type. {"ref": path} is relative to the scene, or
/// inside a template to its root ("" or "." is the root itself).
class SceneReader {
  public:
    SceneReader(std::string file, TemplateProvider& templates, std::vector<std::string>& errors);

    /// Reads a scene document: its top-level objects become the children of root.
    void readScene(const Value& document, ObjectSpec& root);
    /// Reads a template document into root (named after the template unless it names itself).
    void readTemplate(const Value& document, const std::string& templateName, ObjectSpec& root);

  private:
    void readEntry(const Value& entry, const std::string& parentPath, ObjectSpec& out);
    void readInstance(const std::string& templateName, const Value::Object* overrides,
                      const std::string& parentPath, ObjectSpec& out);
    bool readTransformKey(const std::string& key, const Value& value, const std::string& path,
                          ObjectSpec& out);
    void readComponents(const Value& list, const std::string& path, ObjectSpec& out,
                        bool overriding);
    const TypeInfo* readComponentType(const Value& entry, const std::string& path,
                                      std::size_t index);
    void readComponentFields(const Value::Object& entry, const TypeInfo& type,
                             const std::string& path, int scope, ComponentSpec& out);
    void checkFields(const ObjectSpec& documentRoot, bool rootIsObject);
    void error(const std::string& path, const std::string& component, const std::string& field,
               const std::string& message);

    std::string file_;
    TemplateProvider& templates_;
    std::vector<std::string>& errors_;
};

/// "FILE: object "PATH", component "TYPE", field "NAME": message", leaving out empty parts.
std::string dataError(const std::string& file, const std::string& path,
                      const std::string& component, const std::string& field,
                      const std::string& message);

}  // namespace engine
