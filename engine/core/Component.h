#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Arg.h"
#include "engine/core/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;
struct Collision;

/// Engine hooks a component type overrides; the engine calls only those.
enum Hook : std::uint32_t {
    kHookAwake = 1u << 0,
    kHookOnEnable = 1u << 1,
    kHookStart = 1u << 2,
    kHookUpdate = 1u << 3,
    kHookFixedUpdate = 1u << 4,
    kHookLateUpdate = 1u << 5,
    kHookOnGUI = 1u << 6,
    kHookOnDisable = 1u << 7,
    kHookOnDestroy = 1u << 8,
    kHookOnCollisionEnter = 1u << 9,
};

/// Base of every behaviour attached to a scene object. Switching a component off stops its
/// engine calls only; direct calls and messages still reach it.
class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Once, when the object is first active (at creation or spawn).
    virtual void Awake() {}
    /// Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, before the first FixedUpdate and Update.
    virtual void Start() {}
    /// Every frame.
    virtual void Update() {}
    /// Every physics step, before the step.
    virtual void FixedUpdate() {}
    /// Every frame, after Update and the due delayed calls and sequences.
    virtual void LateUpdate() {}
    /// Every overlay pass.
    virtual void OnGUI() {}
    /// Each time the component stops being active and enabled.
    virtual void OnDisable() {}
    /// When the component or its object is destroyed.
    virtual void OnDestroy() {}
    /// When a contact with another collider begins.
    virtual void OnCollisionEnter(const Collision&) {}

    /// The enabled switch.
    bool enabled() const { return enabled_; }
    /// Switches the component on or off (OnEnable/OnDisable follow when its object is active).
    void setEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    /// The transform of its object.
    Transform& transform() const;
    /// Name of its object.
    const std::string& name() const;
    /// The registered type, or null for an unregistered type.
    const TypeInfo* typeInfo() const { return type_; }
    /// Registered type name (or the C++ name).
    const std::string& typeName() const;
    /// True once Start has run.
    bool started() const { return started_; }
    /// True when the frame hooks reach it: started, enabled and on an active object (kept by
    /// the enable bookkeeping, so the frame loop reads no other object).
    bool receivesFrameHooks() const { return started_ && enableNotified_; }
    /// True once destruction was carried out (the component is gone from the engine's lists).
    bool destroyed() const { return destroyed_; }

    /// Starts a timed sequence owned by this component; it runs at once up to its first wait.
    /// Returns an id for StopCoroutine.
    int StartCoroutine(Task task);
    /// Starts the registered method of that name as a sequence (or calls it when not one).
    void StartCoroutine(std::string_view method);
    /// Ends one sequence of this component.
    void StopCoroutine(int id);
    /// Calls the registered method after delay seconds of game time.
    void Invoke(std::string_view method, float delay);
    /// Calls the registered method after delay, then every rate seconds of game time.
    void InvokeRepeating(std::string_view method, float delay, float rate);
    /// Cancels the delayed calls of one method.
    void CancelInvoke(std::string_view method);
    /// True while a delayed call of that method is pending.
    bool IsInvoking(std::string_view method) const;

    /// A component of type T on the same object, or null.
    template <class T>
    T* GetComponent() const;

    /// Owning pointer (used by Ref).
    std::shared_ptr<Component> selfShared() { return shared_from_this(); }

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableNotified_ = false;  // OnEnable called without a matching OnDisable yet
    bool destroyed_ = false;
};

/// The hook mask of a component type: the hooks it overrides.
template <class T>
constexpr std::uint32_t hookMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Awake), void (Component::*)()>)
        mask |= kHookAwake;
    if constexpr (!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>)
        mask |= kHookOnEnable;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>)
        mask |= kHookStart;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>)
        mask |= kHookOnGUI;
    if constexpr (!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>)
        mask |= kHookOnDisable;
    if constexpr (!std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>)
        mask |= kHookOnDestroy;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter),
                                  void (Component::*)(const Collision&)>)
        mask |= kHookOnCollisionEnter;
    return mask;
}

}  // namespace engine
