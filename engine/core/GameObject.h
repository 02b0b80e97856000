#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

/// A scene object: name, tag, layer, active flag, one transform and a list of components.
/// Created through World::create (or a scene or template); owned by the world.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(World& world, std::string name, std::uint64_t creationIndex);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// The object's name.
    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// The tag ("Untagged" by default); the world indexes objects by tag.
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    /// True when the tag equals t.
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    /// Layer number 0..31 (see Layers).
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// True when it and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object (OnEnable/OnDisable of its subtree follow).
    void SetActive(bool active);

    /// The transform.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The world that owns it.
    World& world() const { return world_; }
    /// Order of creation (scene file order, parents before children).
    std::uint64_t creationIndex() const { return creationIndex_; }
    /// True when kept across scene loads.
    bool persistent() const;
    /// True once destruction was carried out.
    bool destroyed() const { return destroyed_; }
    /// Path from the root ("A/B/C"); kept until a rename or a new parent above changes it.
    const std::string& path() const;

    /// Adds a component of type T (Awake/OnEnable run at once when the object is active).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(component, hookMaskOf<T>(), typeid(T));
        return raw;
    }
    /// Adds a registered component type by name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    /// Adds a component of a registered type; null when the type is abstract.
    Component* AddComponent(const TypeInfo& type);
    /// First component of type T (or derived), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = as<T>(c.get()); t && !c->destroyed_)
                return t;
        }
        return nullptr;
    }
    /// First component of type T (or derived) that pick(component) accepts, or null.
    template <class T, class Pick>
    T* findComponent(Pick&& pick) const {
        for (const auto& c : components_) {
            if (auto* t = as<T>(c.get()); t && !c->destroyed_ && pick(*t))
                return t;
        }
        return nullptr;
    }
    /// Every component of type T (or derived).
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = as<T>(c.get()); t && !c->destroyed_)
                out.push_back(t);
        }
        return out;
    }
    /// First component of type T on this object or below it (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    /// Every component of type T on this object and below it (depth first).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    /// First component of type T on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    /// First component whose registered type is typeName (or derives from it), or null.
    Component* GetComponent(std::string_view typeName) const;
    /// Every component, in the order they were added.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// Calls the registered method of that name on every component that has it, enabled or
    /// not; logs "SendMessage NAME has no receiver!" when none has it and requireReceiver.
    void SendMessage(std::string_view method, const Arg& arg = {}, bool requireReceiver = true);

    /// Owning pointer (used by Ref).
    std::shared_ptr<GameObject> selfShared() { return shared_from_this(); }

    /// First active object with that name, or with that path ("A/B/C").
    static GameObject* Find(std::string_view nameOrPath);
    /// First active object with that tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with that tag, in creation order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class World;
    friend class Transform;
    void attach(std::shared_ptr<Component> component, std::uint32_t hooks,
                const std::type_info& type);
    void parentChanged();
    void refreshActive(bool notify);
    void forgetPath();
    /// The component as a T, or null. A component of exactly that type is told by its type record
    /// alone, without the search of a cast; so is any other component when T is final.
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (&typeid(*c) == &typeid(T))
                return static_cast<T*>(c);
            if constexpr (std::is_final_v<T>)
                return nullptr;
        }
        return dynamic_cast<T*>(c);
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().collectInChildren(out, includeInactive);
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool awaitingAwaken_ = false;  // built by a scene or template, hooks wait for World::awaken
    std::uint64_t creationIndex_;
    mutable std::string path_;
    mutable bool pathKnown_ = false;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
