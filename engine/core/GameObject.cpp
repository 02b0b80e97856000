/*
 * Keeps an object's path, active state and component list in step with its place in the hierarchy.
 * The path and activeInHierarchy_ are cached: renaming or reparenting drops the paths of the whole
 * subtree, and SetActive or reparenting carries the active state down it. The world is told of
 * tag, activation and attachment changes after the object's own fields are set. Messages and
 * lookups by name reach components through their registered type info.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t creationIndex)
    : world_(world), name_(std::move(name)), creationIndex_(creationIndex), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(const std::string& tag) {
    if (tag == tag_)
        return;
    // Copied before the overwrite, because the world is told both the old and the new tag.
    std::string old = tag_;
    tag_ = tag;
    world_.tagChanged(*this, old);
}

bool GameObject::persistent() const {
    // The flag is inherited: an object counts as persistent when it or any ancestor carries it.
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (t->gameObject().persistent_)
            return true;
    }
    return false;
}

void GameObject::setName(std::string name) {
    name_ = std::move(name);
    forgetPath();
}

const std::string& GameObject::path() const {
    if (pathKnown_)
        return path_;
    // Sized once, then filled from the end: the own name last, each ancestor's before it.
    std::size_t size = name_.size();
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        size += t->name().size() + 1;
    // Filling with slashes first leaves the separators in place. For C under B under A the size is
    // 5, and C lands at 4, B at 2, A at 0.
    path_.assign(size, '/');
    std::size_t end = size - name_.size();
    std::copy(name_.begin(), name_.end(), path_.begin() + static_cast<std::ptrdiff_t>(end));
    for (const Transform* t = transform_.parent(); t; t = t->parent()) {
        const std::string& name = t->name();
        end -= name.size() + 1;
        std::copy(name.begin(), name.end(), path_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    pathKnown_ = true;
    return path_;
}

void GameObject::forgetPath() {
    // The paths below start with this one.
    pathKnown_ = false;
    // Does not stop at an object whose path is already unknown: path() caches only the object
    // asked, so a descendant may still hold a stale one.
    for (Transform* child : transform_.children())
        child->gameObject().forgetPath();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    refreshActive(true);
}

void GameObject::parentChanged() {
    forgetPath();
    refreshActive(true);
}

void GameObject::refreshActive(bool notify) {
    const Transform* parent = transform_.parent();
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so if it is unchanged the
    // subtree needs no visit.
    if (now == activeInHierarchy_)
        return;
    // Set before the hooks run, so they see the new state.
    activeInHierarchy_ = now;
    if (notify && !destroyed_) {
        // A copy: hooks may add or remove components.
        auto components = components_;
        for (const auto& c : components) {
            if (now) {
                world_.componentActivated(*c);
            } else {
                world_.componentDeactivated(*c);
            }
        }
    }
    // Copied as well, since hooks run further down may change the child list.
    auto children = transform_.children();
    for (Transform* child : children)
        child->gameObject().refreshActive(notify);
}

void GameObject::attach(std::shared_ptr<Component> component, std::uint32_t hooks,
                        const std::type_info& type) {
    component->owner_ = this;
    component->hooks_ = hooks;
    // Stays null for an unregistered type; such a component gets no messages and is not found by
    // type name.
    component->type_ = TypeRegistry::global().find(std::type_index(type));
    components_.push_back(component);
    world_.componentAttached(*component);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::global().find(typeName);
    return info ? AddComponent(*info) : nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create)
        return nullptr;
    std::shared_ptr<Component> component = type.create();
    // The shared pointer is moved into the list below, so the raw one is kept for the world call
    // and the result.
    Component* raw = component.get();
    component->owner_ = this;
    component->hooks_ = type.hooks;
    component->type_ = &type;
    components_.push_back(std::move(component));
    world_.componentAttached(*raw);
    return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::global().find(typeName);
    if (!wanted)
        return nullptr;
    for (const auto& c : components_) {
        if (!c->destroyed_ && c->type_ && c->type_->isA(wanted->type))
            return c.get();
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view method, const Arg& arg, bool requireReceiver) {
    bool received = false;
    auto components = components_;
    for (const auto& c : components) {
        // Also skips components destroyed by an earlier receiver of this message, which the copied
        // list still holds.
        if (c->destroyed_ || !c->type_)
            continue;
        const MethodInfo* m = c->type_->findMethod(method);
        if (!m)
            continue;
        // Set before the conversion, so a wrong argument type is logged as such and not also as a
        // missing receiver.
        received = true;
        Arg converted;
        if (!convertArg(arg, m->parameter, converted)) {
            Log::error("SendMessage " + std::string(method) + ": " + c->typeName() + "." + m->name +
                       " takes " + argKindName(m->parameter) + " (on \"" + name_ + "\")");
            continue;
        }
        World::guarded(*c, m->name.c_str(), [&] { m->call(*c, converted); });
    }
    if (!received && requireReceiver)
        Log::error("SendMessage " + std::string(method) + " has no receiver!");
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return Engine::current().world().find(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // The predicate accepts any object, so it adds no condition beyond the tag.
    return Engine::current().world().visitWithTag(tag, [](const GameObject&) { return true; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::current().world().findWithTag(tag);
}

}  // namespace engine
