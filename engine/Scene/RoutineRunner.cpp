/*
 * Owns the coroutine frames of its routines and resumes those whose wait is over. Stopping only
 * marks an entry; Sweep frees stopped and finished frames, and only when no routine is running.
 */
#include "engine/Scene/RoutineRunner.h"

#include "engine/Core/Time.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries) e.handle.destroy();
}

void RoutineRunner::Start(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    entries.push_back({h, false});
    Resume(entries.size() - 1);
    Sweep();
}

void RoutineRunner::StopAll() {
    for (Entry& e : entries) e.stopped = true;
    Sweep();
}

void RoutineRunner::Tick() {
    const int64_t frame = Time::frameCount();
    // New routines started meanwhile are appended and already ran this frame.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Not to be used after Resume: the routine may start another one, and the push_back can
        // move the entries.
        Entry& e = entries[i];
        if (e.stopped || e.handle.done()) continue;
        auto& p = e.handle.promise();
        if (p.resumedFrame == frame) continue;
        bool ready = p.wait == RoutineWait::NextFrame ||
                     (p.wait == RoutineWait::ScaledUntil && Time::time() >= p.until) ||
                     (p.wait == RoutineWait::UnscaledUntil && Time::unscaledTime() >= p.until);
        if (ready) Resume(i);
    }
    Sweep();
}

void RoutineRunner::Resume(size_t index) {
    // The handle is copied because entries may be reallocated during resume.
    Routine::Handle h = entries[index].handle;
    h.promise().resumedFrame = Time::frameCount();
    // A depth, not a flag, since a running routine can start another that is resumed inside it.
    ++running;
    h.resume();
    --running;
}

void RoutineRunner::Sweep() {
    if (running > 0) return;  // a routine is on the stack; its frame must outlive this call
    std::erase_if(entries, [](Entry& e) {
        if (!e.stopped && !e.handle.done()) return false;
        e.handle.destroy();
        return true;
    });
}

}  // namespace engine
