/*
 * Records what a suspended routine waits for and logs exceptions that escape it. The waits only
 * write to the promise; RoutineRunner::Tick reads it and decides when to resume.
 */
#include "engine/Scene/Routine.h"

#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace engine {

// Nothing is rethrown, so the coroutine reaches its final suspend and counts as done.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("ROUTINE: stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("ROUTINE: stopped by an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::ScaledUntil;
    // An absolute time: 0.5 seconds awaited at time 10 gives 10.5.
    h.promise().until = static_cast<double>(Time::time()) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::UnscaledUntil;
    h.promise().until = static_cast<double>(Time::unscaledTime()) + seconds;
}

}  // namespace engine
