/*
 * Connects a component to its object's world, which does the actual scheduling. Switching passes
 * on to the world's activation bookkeeping, while sequences and delayed calls are forwarded with
 * the component as their owner. Apart from the enabled and type name queries, these calls need an
 * attached component, since they go through owner_ unchecked.
 */
#include "engine/core/Component.h"

#include <map>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before attachment or after destruction only the flag changes; no world is told.
    if (destroyed_ || !owner_)
        return;
    if (enabled) {
        owner_->world().componentActivated(*this);
    } else {
        owner_->world().componentDeactivated(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

const std::string& Component::typeName() const {
    if (type_)
        return type_->name;
    // An unregistered type (a test's) is named once.
    static std::map<std::type_index, std::string> cppNames;
    // Keyed by the dynamic type. Map entries don't move, so returned references stay valid as more
    // types are added.
    auto [at, added] = cppNames.try_emplace(std::type_index(typeid(*this)));
    if (added)
        at->second = typeNameOf(typeid(*this));
    return at->second;
}

int Component::StartCoroutine(Task task) {
    return owner_->world().startCoroutine(*this, std::move(task));
}

void Component::StartCoroutine(std::string_view method) {
    // Only registered types have methods to look up; for others this ends in the error below.
    const MethodInfo* m = type_ ? type_->findMethod(method) : nullptr;
    if (!m) {
        Log::error("Coroutine '" + std::string(method) + "' couldn't be started: " + typeName() +
                   " has no such method");
        return;
    }
    Arg none;
    World::guarded(*this, m->name.c_str(), [&] { m->call(*this, none); });
}

void Component::StopCoroutine(int id) {
    owner_->world().stopCoroutine(*this, id);
}

void Component::Invoke(std::string_view method, float delay) {
    // The rate of -1 marks a call that doesn't repeat.
    owner_->world().invoke(*this, method, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    owner_->world().invoke(*this, method, delay, rate);
}

void Component::CancelInvoke(std::string_view method) {
    owner_->world().cancelInvoke(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
    return owner_->world().isInvoking(*this, method);
}

}  // namespace engine
