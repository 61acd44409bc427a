#pragma once
// FramePacer: when each frame should be shown so frames come at the target rate. Deadlines follow
// each other by one period; a frame that ran late by more than a period starts a new schedule
// instead of rushing the next frames to catch up.
#include <chrono>
#include <optional>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The moment the frame finished at `now` should be shown; none when fps <= 0 (uncapped).
    std::optional<Clock::time_point> Deadline(int fps, Clock::time_point now);
    void Wait(int fps);  // sleeps until the deadline of the frame finished now

private:
    std::optional<Clock::time_point> last;
};

}  // namespace engine
