#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// A timed sequence: a C++20 coroutine owned by a component (Component::StartCoroutine), resumed
/// by the engine after the frame updates when its wait is over, and ended with its component.
class Task {
  public:
    /// What the sequence is waiting for.
    enum class Wait { None, NextFrame, GameTime, RealTime };

    struct promise_type {
        Wait wait = Wait::None;
        double wakeAt = 0;
        long long suspendedInFrame = 0;
        std::exception_ptr error;
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    /// Hands the coroutine over to its owner (the scheduler).
    Handle release() { return std::exchange(handle_, {}); }
    /// True when it holds a coroutine.
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    void reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
/// Game time and real time now, for waits.
double gameTimeNow();
double realTimeNow();
long long frameNow();
/// Records a wait on the sequence; it resumes in a later frame at the earliest.
inline void suspendFor(Task::Handle h, Task::Wait wait, double wakeAt) {
    h.promise().wait = wait;
    h.promise().wakeAt = wakeAt;
    h.promise().suspendedInFrame = frameNow();
}
}  // namespace detail

/// `co_await WaitForSeconds(s)`: resumes once s seconds of game time have passed (stands still
/// while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        detail::suspendFor(h, Task::Wait::GameTime, detail::gameTimeNow() + seconds);
    }
    void await_resume() const noexcept {}
};

/// `co_await WaitForSecondsRealtime(s)`: resumes once s seconds of real time have passed.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        detail::suspendFor(h, Task::Wait::RealTime, detail::realTimeNow() + seconds);
    }
    void await_resume() const noexcept {}
};

/// `co_await NextFrame()`: resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        detail::suspendFor(h, Task::Wait::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
