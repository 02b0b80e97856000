/*
 * Finds templates that refer to each other in a circle through their component fields.
 * referencedTemplates gathers the names one spec mentions, and templateCycles follows them depth
 * first from each given name. Marks shared by all the starts keep a finished template from being
 * searched again.
 */
#include "engine/data/TemplateCycles.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

void collectTemplateValues(const Value& value, std::vector<std::string>& out) {
    if (value.kind() == Value::Kind::Template) {
        // The linear search drops repeats while keeping the order of first appearance.
        if (std::find(out.begin(), out.end(), value.asString()) == out.end())
            out.push_back(value.asString());
    } else if (value.kind() == Value::Kind::Array) {
        for (const Value& element : value.asArray())
            collectTemplateValues(element, out);
    } else if (value.kind() == Value::Kind::Object) {
        for (const auto& [key, member] : value.asObject())
            collectTemplateValues(member, out);
    }
}

// SceneReader expands template copies into plain objects, so a copied template is not listed by
// name, but the references in its fields are.
void collectObjectTemplates(const ObjectSpec& object, std::vector<std::string>& out) {
    for (const ComponentSpec& component : object.components) {
        for (const FieldSpec& field : component.fields)
            collectTemplateValues(field.value, out);
    }
    for (const ObjectSpec& child : object.children)
        collectObjectTemplates(child, out);
}

// Depth-first search of the reference graph, the templates on the current path in trail.
struct CycleSearch {
    enum class Mark { Unseen, OnPath, Done };
    const std::function<const ObjectSpec*(const std::string&)>& spec;
    std::map<std::string, Mark> marks;
    std::vector<std::string> trail;
    std::vector<std::string> cycles;

    void visit(const std::string& name) {
        // A new name starts as Unseen, the enum's zero value. The reference survives the recursion
        // because std::map does not move its elements on insertion.
        Mark& mark = marks[name];
        if (mark == Mark::Done)
            return;
        if (mark == Mark::OnPath) {
            std::string cycle;
            // Only the part of the trail from name onwards is the cycle: with trail A, B, C and a
            // reference back to B, the text is "B -> C -> B".
            for (auto it = std::find(trail.begin(), trail.end(), name); it != trail.end(); ++it)
                cycle += *it + " -> ";
            cycles.push_back(cycle + name);
            return;
        }
        mark = Mark::OnPath;
        trail.push_back(name);
        // A template without a spec counts as one with no references.
        if (const ObjectSpec* root = spec(name)) {
            for (const std::string& next : referencedTemplates(*root))
                visit(next);
        }
        trail.pop_back();
        marks[name] = Mark::Done;
    }
};

}  // namespace

std::vector<std::string> referencedTemplates(const ObjectSpec& root) {
    std::vector<std::string> names;
    collectObjectTemplates(root, names);
    return names;
}

std::vector<std::string> templateCycles(
    const std::vector<std::string>& names,
    const std::function<const ObjectSpec*(const std::string&)>& spec) {
    CycleSearch search{spec, {}, {}, {}};
    for (const std::string& name : names)
        search.visit(name);
    return search.cycles;
}

}  // namespace engine
