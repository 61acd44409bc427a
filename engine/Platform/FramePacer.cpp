/*
 * Counts each deadline from the previous one rather than from the present, so small delays do not
 * add up.
 */
#include "engine/Platform/FramePacer.h"

#include <thread>

namespace engine {

std::optional<FramePacer::Clock::time_point> FramePacer::Deadline(int fps, Clock::time_point now) {
    if (fps <= 0) {
        last.reset();
        return std::nullopt;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    Clock::time_point next = last ? *last + period : now;
    // At 50 fps with last at 100 ms, next is 120: a now of 130 keeps it, while 145 is past 140 and
    // restarts at 145.
    if (next + period < now) next = now;  // fell behind (a stall, a slow frame): no burst afterwards
    last = next;
    return next;
}

void FramePacer::Wait(int fps) {
    const Clock::time_point now = Clock::now();
    if (auto deadline = Deadline(fps, now); deadline && *deadline > now) std::this_thread::sleep_until(*deadline);
}

}  // namespace engine
