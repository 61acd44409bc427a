/*
 * Tests the schedule that decides when a finished frame may be followed by the next. The pacer
 * remembers its schedule between calls, so results depend on the whole sequence of finish times.
 * The times are made up, so nothing here sleeps or reads a real clock.
 */
#include "engine/Platform/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Feeds the pacer frames that finish at the given times (ms after the start) and returns each
// frame's deadline in ms after the start, or -1 when it has none.
std::vector<double> Deadlines(int fps, const std::vector<double>& finishedAt) {
    // One pacer serves the whole sequence, because each deadline builds on the one before.
    FramePacer pacer;
    const FramePacer::Clock::time_point start{};
    std::vector<double> out;
    for (double ms : finishedAt) {
        // The cast cuts fractional milliseconds to whole clock ticks, one reason the comparison
        // below allows 0.01 ms.
        const auto now = start + std::chrono::duration_cast<FramePacer::Clock::duration>(
                                     std::chrono::duration<double, std::milli>(ms));
        const auto deadline = pacer.Deadline(fps, now);
        out.push_back(deadline ? std::chrono::duration<double, std::milli>(*deadline - start).count() : -1.0);
    }
    return out;
}

}  // namespace

TEST(FramePacer, DeadlinesKeepTheTargetRateAndNeverBurstAfterAStall) {
    struct Case {
        const char* what;
        int fps;
        std::vector<double> finishedAt;
        std::vector<double> deadlines;
    };
    // At 50 fps the interval is 20 ms and the first frame is due at once. A frame finishing at 30
    // is 10 ms late for 20, yet the next deadline stays at 40. One finishing at 200 is 180 ms
    // late: the schedule restarts there, giving 200 and 220 instead of a run of overdue deadlines.
    const Case cases[] = {
        {"quick frames wait for their turn", 50, {0, 1, 22, 41}, {0, 20, 40, 60}},
        {"a frame a little late is caught up on the next", 50, {0, 30, 41}, {0, 20, 40}},
        {"a stall starts a new schedule", 50, {0, 200, 201}, {0, 200, 220}},
        {"no target rate: uncapped", 0, {0, 1, 2}, {-1, -1, -1}},
        {"a negative target rate is the platform's default: uncapped", -1, {0, 5}, {-1, -1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = Deadlines(c.fps, c.finishedAt);
        // Must stop the test on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(got.size(), c.deadlines.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.deadlines[i], 0.01) << c.what << ", frame " << i;
    }
}

TEST(FramePacer, ARateSetLaterStartsFromTheNextFrame) {
    FramePacer pacer;
    const FramePacer::Clock::time_point t0{};
    EXPECT_FALSE(pacer.Deadline(-1, t0));
    EXPECT_EQ(pacer.Deadline(60, t0 + 5ms), t0 + 5ms);
    EXPECT_FALSE(pacer.Deadline(0, t0 + 6ms));
    // Continuing from the 5 ms frame at the new interval of 10 ms would give 15; the uncapped call
    // in between has dropped that schedule.
    EXPECT_EQ(pacer.Deadline(100, t0 + 7ms), t0 + 7ms);  // no stale schedule from before
    EXPECT_EQ(pacer.Deadline(100, t0 + 8ms), t0 + 17ms);
}
