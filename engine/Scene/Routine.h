#pragma once
// Routines: step-wise work written as C++20 coroutines and hosted on a component.
//
//     engine::Routine Blink() { while (true) { Toggle(); co_await engine::WaitForSeconds{0.5f}; } }
//     StartCoroutine(Blink());
//
// A routine runs at once up to its first co_await, then is resumed once per frame after Update
// while its host is active and enabled. Disabling or destroying the host stops it.
#include <coroutine>
#include <cstdint>

namespace engine {

enum class RoutineWait { NextFrame, ScaledUntil, UnscaledUntil };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::NextFrame;
        double until = 0.0;          // for the timed waits: Time::time() or unscaledTime() to reach
        int64_t resumedFrame = -1;   // a routine is resumed at most once per frame

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();  // logs and ends the routine
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }
    Handle Release() {  // hands the coroutine frame to its runner
        Handle h = handle;
        handle = nullptr;
        return h;
    }

private:
    Handle handle;
};

// co_await NextFrame{}: resume at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

// co_await WaitForSeconds{s}: resume once s seconds of scaled game time have passed.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime{s}: the same in unscaled time (runs on while time is paused).
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
