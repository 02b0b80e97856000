/*
 * Looks up slash-separated object paths in a tree of specs and answers the questions field values
 * ask about them. checkObject works on the specs alone, while object goes on from the spec to the
 * built object, so it gives null until setBuilt has supplied the map. Both start from the current
 * reference root, which the caller must set before each value whose root differs.
 */
#include "engine/data/SpecFieldContext.h"

#include "engine/core/Ref.h"

namespace engine {

const ObjectSpec* resolvePath(const ObjectSpec& root, std::string_view path) {
    const ObjectSpec* at = &root;
    if (path.empty() || path == ".")
        return at;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // "Car/Wheel" yields "Car" and leaves "Wheel"; the last part leaves an empty path, which
        // ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const ObjectSpec* next = nullptr;
        // Of siblings sharing a name only the first is followed, even if the rest of the path
        // exists only under a later one.
        for (const ObjectSpec& child : at->children) {
            if (child.name == part) {
                next = &child;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

SpecFieldContext::SpecFieldContext(const ObjectSpec& documentRoot, bool rootIsObject,
                                   TemplateProvider& templates)
    : documentRoot_(documentRoot),
      rootIsObject_(rootIsObject),
      templates_(templates),
      referenceRoot_(&documentRoot) {}

const ObjectSpec* SpecFieldContext::find(const std::string& path) const {
    const ObjectSpec* found = resolvePath(*referenceRoot_, path);
    // A scene's virtual root is no object.
    if (found == &documentRoot_ && !rootIsObject_)
        return nullptr;
    return found;
}

std::string SpecFieldContext::checkObject(const std::string& path,
                                          const std::type_info* componentType) {
    const ObjectSpec* target = find(path);
    if (!target) {
        return "unresolved reference: no object \"" + path + "\" in the " +
               (rootIsObject_ ? "template" : "scene");
    }
    // A null type or Component itself asks for no particular component, so finding the object is
    // enough.
    if (!componentType || *componentType == typeid(Component))
        return "";
    for (const ComponentSpec& c : target->components) {
        if (c.type->isA(*componentType))
            return "";
    }
    return "unresolved reference: object \"" + path + "\" has no " + typeNameOf(*componentType) +
           " component";
}

GameObject* SpecFieldContext::object(const std::string& path) {
    const ObjectSpec* target = find(path);
    if (!target || !built_)
        return nullptr;
    // The map is keyed by spec address, so the tree must not be copied or moved between building
    // and lookup.
    auto it = built_->find(target);
    return it == built_->end() ? nullptr : it->second;
}

bool SpecFieldContext::templateExists(const std::string& name) {
    return templates_.templateExists(name);
}

}  // namespace engine
