#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Thrown when an empty or dead reference is used; the engine catches it at every hook, message,
/// delayed call, sequence step and UI binding, logs it and goes on with the next call.
class MissingReference : public std::runtime_error {
  public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

/// Readable name of a type: its registered component name, else the C++ name.
std::string typeNameOf(const std::type_info& type);
/// Throws the MissingReference of a handle to a T that is empty (never assigned, or its target
/// destroyed).
[[noreturn]] void throwMissingReference(const std::type_info& type, bool wasAssigned);

/// Weak handle to a scene object, transform or component: tests false once the target is
/// destroyed (or was never set); using it then throws MissingReference naming what is missing.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Handle to a live target (T must be GameObject, Transform or a component).
    Ref(T* target) {
        if (target) {
            ptr_ = std::shared_ptr<T>(target->selfShared(), target);
            target_ = target;
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.weak()), target_(other.get()) {}

    /// True while the target lives.
    explicit operator bool() const { return !ptr_.expired(); }
    /// The target, or null when missing. All game logic runs on one thread, so a target alive
    /// now stays alive through the caller's use: it is read without locking the weak pointer.
    T* get() const { return ptr_.expired() ? nullptr : target_; }
    /// The target; throws MissingReference when missing.
    T* operator->() const { return require(); }
    /// The target; throws MissingReference when missing.
    T& operator*() const { return *require(); }
    /// True when a target was set at some time (it may have died since).
    bool wasAssigned() const {
        std::weak_ptr<T> empty;
        return ptr_.owner_before(empty) || empty.owner_before(ptr_);
    }
    /// The underlying weak pointer.
    const std::weak_ptr<T>& weak() const { return ptr_; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* require() const {
        T* target = get();
        if (!target) [[unlikely]]
            throwMissingReference(typeid(T), wasAssigned());
        return target;
    }
    std::weak_ptr<T> ptr_;
    T* target_ = nullptr;  // valid while ptr_ has not expired
};

/// Throws MissingReference with a message naming what is missing when target is null.
template <class T>
T* require(T* target, const std::string& what) {
    if (!target)
        throw MissingReference("MissingReference: " + what);
    return target;
}
/// The same for a fixed text, which becomes a string only when it is needed.
template <class T>
T* require(T* target, const char* what) {
    if (!target)
        throw MissingReference(std::string("MissingReference: ") + what);
    return target;
}

}  // namespace engine
