#pragma once
// RoutineRunner: the routines of one component. Kept behind a shared_ptr so a routine that stops
// or destroys its own host while it runs does not free the runner under itself.
#include <cstddef>
#include <vector>

#include "engine/Scene/Routine.h"

namespace engine {

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    void Start(Routine routine);  // runs it up to its first co_await
    void StopAll();               // frames of running routines are freed once they suspend
    void Tick();                  // resumes every routine whose wait is over
    bool Empty() const { return entries.empty(); }
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        bool stopped = false;
    };
    void Resume(size_t index);
    void Sweep();

    std::vector<Entry> entries;
    int running = 0;  // depth of Resume calls in progress
};

}  // namespace engine
