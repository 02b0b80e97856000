#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Value.h"

namespace engine {

/// One field value of a component entry. References in it are relative to the reference root
/// scope levels up (0: the innermost template root or the document root; see ObjectSpec).
struct FieldSpec {
    const FieldInfo* field = nullptr;
    Value value;
    int scope = 0;
};

/// A component entry of scene data: its registered type, enabled switch and field values.
struct ComponentSpec {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldSpec> fields;
};

/// An object entry of scene data, checked against the registry and ready to be built. A copy
/// of a template placed in a document counts one template boundary at its root: references
/// written inside the template are relative to that root, overrides to the document's.
struct ObjectSpec {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};  // Euler degrees
    Vec3 scale{1};
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    int templateBoundaries = 0;
};

/// The object at a path ("A/B") below root; "" or "." is root itself. Null when none.
const ObjectSpec* resolvePath(const ObjectSpec& root, std::string_view path);

/// Walks a document depth first, parents before children, keeping the stack of reference roots
/// (the document root at the bottom, a template root once per boundary). visit(object, path,
/// roots) is called for every object below the document root.
template <class Visit>
void walkObjects(const ObjectSpec& object, const std::string& path,
                 std::vector<const ObjectSpec*>& roots, Visit& visit) {
    roots.insert(roots.end(), object.templateBoundaries, &object);
    visit(object, path, roots);
    for (const ObjectSpec& child : object.children)
        walkObjects(child, path + "/" + child.name, roots, visit);
    roots.resize(roots.size() - object.templateBoundaries);
}

/// Walks every object below a document root (a scene's virtual root holds its top-level
/// objects; a template's root is its root object, visited too).
template <class Visit>
void walkDocument(const ObjectSpec& documentRoot, bool rootIsObject, Visit&& visit) {
    std::vector<const ObjectSpec*> roots{&documentRoot};
    if (rootIsObject) {
        walkObjects(documentRoot, documentRoot.name, roots, visit);
        return;
    }
    for (const ObjectSpec& top : documentRoot.children)
        walkObjects(top, top.name, roots, visit);
}

}  // namespace engine
