/*
 * Tests how coroutines started on a component advance with the frame loop and when they end. The
 * fixture runs frames against a headless backend, and the host's routines append the current frame
 * number to a vector the fixture owns, so the assertions read progress from there.
 */
#include "engine/Scene/Routine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Time.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/World.h"

using namespace engine;

namespace {
class Host : public Component {
public:
    explicit Host(std::vector<int64_t>& marks) : marks(marks) {}
    std::vector<int64_t>& marks;  // frame numbers at which a routine made progress; outlives the host

    Routine EveryFrame() {
        while (true) {
            marks.push_back(Time::frameCount());
            co_await NextFrame{};
        }
    }
    Routine AfterSeconds(float s) {
        co_await WaitForSeconds{s};
        marks.push_back(Time::frameCount());
    }
    Routine AfterRealSeconds(float s) {
        co_await WaitForSecondsRealtime{s};
        marks.push_back(Time::frameCount());
    }
};

class Routines : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }
    HeadlessBackend backend;
    std::vector<int64_t> marks;
    SceneObject& object = SceneObject::Create("host");
    Host& host = object.AddComponent<Host>(marks);
};
}  // namespace

TEST_F(Routines, RunsAtOnceThenOncePerFrame) {
    host.StartCoroutine(host.EveryFrame());
    Frames(3);
    // The 0 is pushed inside StartCoroutine, before the first frame, and the three frames add 1, 2
    // and 3.
    EXPECT_EQ(marks, (std::vector<int64_t>{0, 1, 2, 3}));
}

TEST_F(Routines, WaitForSecondsFollowsScaledTime) {
    host.StartCoroutine(host.AfterSeconds(0.1f));  // 6 frames of 1/60 s
    Frames(5);
    EXPECT_TRUE(marks.empty());
    // Five frames make 5/60 = 0.083 s, short of 0.1; two more reach 0.117 s, which leaves one
    // frame of slack for rounding in the summed time.
    Frames(2);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_LE(marks[0], 7);
}

TEST_F(Routines, ZeroTimeScaleHoldsScaledWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0.0f);
    host.StartCoroutine(host.AfterSeconds(0.05f));
    host.StartCoroutine(host.AfterRealSeconds(0.05f));
    Frames(10);
    // The one mark is the realtime wait's. EXPECT rather than ASSERT lets the test go on to
    // restore the time scale.
    EXPECT_EQ(marks.size(), 1u);
    Time::SetTimeScale(1.0f);
}

TEST_F(Routines, StopWhenHostIsDisabledDeactivatedOrDestroyed) {
    host.StartCoroutine(host.EveryFrame());
    Frames(1);
    host.SetEnabled(false);
    EXPECT_EQ(host.RunningCoroutines(), 0u);
    host.SetEnabled(true);
    host.StartCoroutine(host.EveryFrame());
    object.SetActive(false);
    EXPECT_EQ(host.RunningCoroutines(), 0u);
    object.SetActive(true);
    host.StartCoroutine(host.EveryFrame());
    size_t before = marks.size();
    World::Destroy(&object);
    Frames(3);  // destroyed at the end of the first; nothing resumes after
    // Exactly one more mark also shows that the two routines stopped earlier did not come back
    // when the host was enabled and activated again.
    EXPECT_EQ(marks.size(), before + 1);
}

TEST_F(Routines, StopAllCoroutinesEndsEveryRoutine) {
    host.StartCoroutine(host.EveryFrame());
    host.StartCoroutine(host.AfterSeconds(1.0f));
    host.StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(marks, (std::vector<int64_t>{0}));
}

TEST_F(Routines, ARoutineMayDestroyItsOwnHost) {
    struct Doomed : Component {
        Routine Die() {
            co_await NextFrame{};
            // No member of the host may be used after this call, since the component goes while
            // its own routine is still running.
            World::DestroyImmediate(&sceneObject());
        }
    };
    auto& o = SceneObject::Create("doomed");
    auto& d = o.AddComponent<Doomed>();
    d.StartCoroutine(d.Die());
    Frames(2);
    EXPECT_EQ(World::FindObject("doomed"), nullptr);
}
