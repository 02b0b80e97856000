/*
 * Turns a parsed scene or template document into a tree of ObjectSpec, adding problems to a shared
 * error list and reading on where it can. readScene and readTemplate both fill the tree through
 * readEntry, which recurses into children and hands template copies to readInstance. Field values
 * are stored unchecked, each with a scope: the number of template boundaries between the value and
 * the document that wrote it. checkFields must run last, because a reference may name an object
 * that comes later in the document.
 */
#include "engine/data/SceneReader.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/data/SpecFieldContext.h"

namespace engine {
namespace {

// Top-level objects have an empty parent path, so "" and "Car" give "Car", while "Car" and "Wheel"
// give "Car/Wheel".
std::string childPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Elements are stored as they are tested, so a failure can leave out partly changed: [1, 2, "x"]
// returns false with the first two already written.
bool readVec3(const Value& v, Vec3& out) {
    if (v.kind() != Value::Kind::Array || v.asArray().size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        // The range is tested before the cast, since converting a number that float cannot
        // represent is undefined behaviour.
        if (!v.asArray()[i].isNumber() || !codec::fitsFloat(v.asArray()[i].asNumber()))
            return false;
        out[i] = static_cast<float>(v.asArray()[i].asNumber());
    }
    return true;
}

}  // namespace

std::string dataError(const std::string& file, const std::string& path,
                      const std::string& component, const std::string& field,
                      const std::string& message) {
    // Path "Car" and component "Light" with no field give: FILE: object "Car", component "Light":
    // message. With all three empty the result is just FILE: message.
    std::string where;
    if (!path.empty())
        where += "object \"" + path + "\"";
    if (!component.empty())
        where += (where.empty() ? "" : ", ") + std::string("component \"") + component + "\"";
    if (!field.empty())
        where += (where.empty() ? "" : ", ") + std::string("field \"") + field + "\"";
    return file + ": " + (where.empty() ? "" : where + ": ") + message;
}

SceneReader::SceneReader(std::string file, TemplateProvider& templates,
                         std::vector<std::string>& errors)
    : file_(std::move(file)), templates_(templates), errors_(errors) {}

void SceneReader::error(const std::string& path, const std::string& component,
                        const std::string& field, const std::string& message) {
    errors_.push_back(dataError(file_, path, component, field, message));
}

void SceneReader::readScene(const Value& document, ObjectSpec& root) {
    const Value* objects = document.member("objects");
    if (!objects || objects->kind() != Value::Kind::Array) {
        error("", "", "", "a scene is an object with an \"objects\" array");
        return;
    }
    for (const auto& [key, value] : document.asObject()) {
        if (key != "objects")
            error("", "", "", "unknown key \"" + key + "\"");
    }
    // Sized once before any entry is read, so the references passed to readEntry stay valid, and
    // an entry that fails still keeps its slot.
    root.children.resize(objects->asArray().size());
    for (std::size_t i = 0; i < root.children.size(); ++i)
        readEntry(objects->asArray()[i], "", root.children[i]);
    // Runs even when entries had errors, so one pass reports both malformed entries and bad field
    // values. The false marks root as a mere container that no reference may name.
    checkFields(root, false);
}

void SceneReader::readTemplate(const Value& document, const std::string& templateName,
                               ObjectSpec& root) {
    // Caught here because the name added below would make an empty object read as a valid entry.
    if (document.kind() == Value::Kind::Object && document.asObject().empty()) {
        error("", "", "",
              "the template is empty: a template is an object entry with components or "
              "children");
        return;
    }
    if (document.kind() == Value::Kind::Object && !document.member("name")) {
        // Putting the name into a copy of the document lets readEntry treat it like any other
        // entry. It also renames a template built on another one: document "Truck" holding
        // {"template": "Car"} becomes a copy of Car named "Truck".
        Value::Object named = document.asObject();
        named.emplace("name", templateName);
        readEntry(Value(std::move(named)), "", root);
    } else {
        readEntry(document, "", root);
    }
    checkFields(root, true);
}

void SceneReader::readEntry(const Value& entry, const std::string& parentPath, ObjectSpec& out) {
    // A bare template value is a copy without overrides, hence the null.
    if (entry.kind() == Value::Kind::Template) {
        readInstance(entry.asString(), nullptr, parentPath, out);
        return;
    }
    if (entry.kind() != Value::Kind::Object) {
        error(parentPath, "", "", "an object entry must be a JSON object, got " + entry.kindName());
        return;
    }
    // The default comes first so that errors have a path to report. A name that is not a string or
    // holds a slash is reported, and a plain object is then read on as "GameObject".
    out.name = "GameObject";
    if (const Value* name = entry.member("name")) {
        if (name->kind() != Value::Kind::String)
            error(childPath(parentPath, out.name), "", "", "\"name\" must be a string");
        else if (name->asString().find('/') != std::string::npos)
            error(childPath(parentPath, name->asString()), "", "",
                  "\"name\" holds \"/\", which separates the names of an object path");
        else
            out.name = name->asString();
    }
    const std::string path = childPath(parentPath, out.name);
    if (const Value* templ = entry.member("template")) {
        if (templ->kind() != Value::Kind::String) {
            error(path, "", "", "\"template\" must be a template name");
            return;
        }
        // The raw entry is passed on, because readInstance replaces the whole of out, including
        // the name set above, and applies the overrides afterwards.
        readInstance(templ->asString(), &entry.asObject(), parentPath, out);
        return;
    }
    for (const auto& [key, value] : entry.asObject()) {
        if (key == "name" || readTransformKey(key, value, path, out))
            continue;
        if (key == "components") {
            readComponents(value, path, out, false);
        } else if (key == "children") {
            if (value.kind() != Value::Kind::Array) {
                error(path, "", "", "\"children\" must be an array of object entries");
                continue;
            }
            out.children.resize(value.asArray().size());
            for (std::size_t i = 0; i < out.children.size(); ++i)
                readEntry(value.asArray()[i], path, out.children[i]);
        } else {
            error(path, "", "", "unknown key \"" + key + "\"");
        }
    }
}

void SceneReader::readInstance(const std::string& templateName, const Value::Object* overrides,
                               const std::string& parentPath, ObjectSpec& out) {
    const Value* rename = nullptr;
    if (overrides) {
        auto name = overrides->find("name");
        // readEntry has already reported a name that is not a string; here it counts as absent,
        // and the copy keeps the template's own name.
        if (name != overrides->end() && name->second.kind() == Value::Kind::String)
            rename = &name->second;
        if (rename && rename->asString().find('/') != std::string::npos) {
            error(childPath(parentPath, rename->asString()), "", "",
                  "\"name\" holds \"/\", which separates the names of an object path");
            return;
        }
    }
    // The name inside the template is not known until its spec is loaded, so errors up to then use
    // the template name. If template "Crate" names its root "Box", the path changes from "Crate"
    // to "Box" once the copy is made.
    std::string path = childPath(parentPath, rename ? rename->asString() : templateName);
    // Asked before loading so that a missing template and one with errors get different messages.
    if (!templates_.templateExists(templateName)) {
        error(path, "", "", "unknown template \"" + templateName + "\"");
        return;
    }
    const ObjectSpec* spec = templates_.templateSpec(templateName, errors_);
    if (!spec) {
        error(path, "", "", "template \"" + templateName + "\" has errors");
        return;
    }
    // The copy includes all children, so overrides change this instance and leave the provider's
    // spec as it was for the next one.
    out = *spec;
    // Must come before the overrides are read, as they take this count as their scope. If the root
    // of B is a copy of A and a scene copies B, the count is 2: values written in A have scope 0,
    // overrides in B scope 1 and overrides in the scene scope 2.
    out.templateBoundaries += 1;
    if (rename)
        out.name = rename->asString();
    path = childPath(parentPath, out.name);
    if (!overrides)
        return;
    for (const auto& [key, value] : *overrides) {
        if (key == "template" || key == "name" || readTransformKey(key, value, path, out))
            continue;
        if (key == "components")
            readComponents(value, path, out, true);
        else
            error(path, "", "", "a template copy cannot override \"" + key + "\"");
    }
}

// The result tells whether the key is one of those handled here, not whether its value was good. A
// bad value is reported and still returns true, so the caller does not also call the key unknown.
bool SceneReader::readTransformKey(const std::string& key, const Value& value,
                                   const std::string& path, ObjectSpec& out) {
    if (key == "tag") {
        if (value.kind() == Value::Kind::String)
            out.tag = value.asString();
        else
            error(path, "", "", "\"tag\" must be a string");
    } else if (key == "layer") {
        // Stays -1 unless a usable value is found. The number is range-checked before the cast: 31
        // is accepted, 32 is an error.
        int layer = -1;
        if (value.kind() == Value::Kind::String)
            layer = Layers::NameToLayer(value.asString());
        else if (value.kind() == Value::Kind::Int && value.asInt() >= 0 && value.asInt() < 32)
            layer = static_cast<int>(value.asInt());
        if (layer < 0)
            error(path, "", "", "\"layer\" must be a layer name or a number 0..31");
        else
            out.layer = layer;
    } else if (key == "active") {
        if (value.kind() == Value::Kind::Bool)
            out.active = value.asBool();
        else
            error(path, "", "", "\"active\" must be true or false");
    } else if (key == "position" || key == "rotation" || key == "scale") {
        Vec3& target = key == "position"   ? out.position
                       : key == "rotation" ? out.rotation
                                           : out.scale;
        if (!readVec3(value, target))
            error(path, "", "", "\"" + key + "\" must be [x, y, z] numbers within float range");
    } else {
        return false;
    }
    return true;
}

// Returns null once the problem is reported, and the caller skips the entry. An entry without a
// type name is identified by its position counted from one, so index 0 appears as "#1".
const TypeInfo* SceneReader::readComponentType(const Value& entry, const std::string& path,
                                               std::size_t index) {
    const Value* type = entry.member("type");
    if (!type || type->kind() != Value::Kind::String) {
        error(path, "#" + std::to_string(index + 1), "",
              "a component entry must be an object with a \"type\" name");
        return nullptr;
    }
    const TypeInfo* info = TypeRegistry::global().find(type->asString());
    if (!info)
        error(path, type->asString(), "", "unknown component type");
    else if (!info->create)
        error(path, type->asString(), "", "the type cannot be created (abstract)");
    return info && info->create ? info : nullptr;
}

// Serves new components and overrides alike. "enabled" is set only when the key is present, so an
// override without it keeps the template's setting.
void SceneReader::readComponentFields(const Value::Object& entry, const TypeInfo& type,
                                      const std::string& path, int scope, ComponentSpec& out) {
    for (const auto& [key, value] : entry) {
        if (key == "type")
            continue;
        if (key == "enabled") {
            if (value.kind() == Value::Kind::Bool)
                out.enabled = value.asBool();
            else
                error(path, type.name, key, "expected true or false, got " + value.kindName());
            continue;
        }
        const FieldInfo* field = type.findField(key);
        if (!field) {
            error(path, type.name, key, "unknown field");
            continue;
        }
        // A field already present is replaced in place, so a component holds at most one value per
        // field. If a template wrote 5 with scope 0 and a scene overrides it with 8, a single
        // entry remains: 8 with scope 1. The scope has to change with the value, since checkFields
        // resolves references by it.
        auto same = std::find_if(out.fields.begin(), out.fields.end(),
                                 [&](const FieldSpec& f) { return f.field == field; });
        if (same != out.fields.end())
            *same = {field, value, scope};
        else
            out.fields.push_back({field, value, scope});
    }
}

void SceneReader::readComponents(const Value& list, const std::string& path, ObjectSpec& out,
                                 bool overriding) {
    if (list.kind() != Value::Kind::Array) {
        error(path, "", "", "\"components\" must be an array");
        return;
    }
    for (std::size_t i = 0; i < list.asArray().size(); ++i) {
        const Value& entry = list.asArray()[i];
        const TypeInfo* type = readComponentType(entry, path, i);
        if (!type)
            continue;
        if (!overriding) {
            // The reference from back() is used up before the next push_back could invalidate it.
            // Entries repeating a type each add a component of their own.
            out.components.push_back({type, true, {}});
            readComponentFields(entry.asObject(), *type, path, 0, out.components.back());
            continue;
        }
        // A template copy's overrides go to the first component of that type on its root.
        auto target = std::find_if(out.components.begin(), out.components.end(),
                                   [&](const ComponentSpec& c) { return c.type == type; });
        // Types are compared exactly, so an entry naming a base type does not match a component of
        // a derived type.
        if (target == out.components.end())
            error(path, type->name, "", "the template's root has no such component to override");
        else
            readComponentFields(entry.asObject(), *type, path, out.templateBoundaries, *target);
    }
}

void SceneReader::checkFields(const ObjectSpec& documentRoot, bool rootIsObject) {
    SpecFieldContext context(documentRoot, rootIsObject, templates_);
    walkDocument(documentRoot, rootIsObject,
                 [&](const ObjectSpec& object, const std::string& path,
                     const std::vector<const ObjectSpec*>& roots) {
                     // Values written inside a template were checked with the template.
                     const int own = static_cast<int>(roots.size()) - 1;
                     for (const ComponentSpec& component : object.components) {
                         for (const FieldSpec& f : component.fields) {
                             // A value belongs to this document only if its scope spans all the
                             // template boundaries around the object. With two roots own is 1, so
                             // a scene's override (scope 1) is checked and the template's value
                             // (scope 0) is skipped.
                             if (f.scope != own)
                                 continue;
                             // As scope equals own here, the index comes to 0, the outermost root:
                             // with three roots, 3 - 1 - 2 = 0. A reference written in an override
                             // is thus resolved from the document that wrote it, not from the
                             // template copy. It must be set before check, which resolves through
                             // the context.
                             context.setReferenceRoot(roots[roots.size() - 1 - f.scope]);
                             std::string problem = f.field->check(f.value, context);
                             if (!problem.empty())
                                 error(path, component.type->name, f.field->name, problem);
                         }
                     }
                 });
}

}  // namespace engine
