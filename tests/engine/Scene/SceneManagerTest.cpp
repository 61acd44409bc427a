/*
 * Tests asynchronous scene loads by running headless frames and watching the operation that the
 * load returns. Preparation raises progress in equal steps per frame up to 0.9, where the
 * operation waits until activation is allowed. The tests start with Boot loaded, so finding or
 * missing its object tells whether the switch has happened.
 */
#include "engine/Scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/World.h"

using namespace engine;

namespace {
class AsyncLoad : public testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("Boot", [] { SceneObject::Create("boot"); });
        SceneManager::RegisterScene("Main", [] { SceneObject::Create("main"); });
        SceneManager::LoadScene("Boot");
        Frame::Run(backend);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }
    HeadlessBackend backend;
};
}  // namespace

TEST_F(AsyncLoad, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Frames(1);
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 0.9f);
    // Ten frames are far more than preparation needs, so a value still at 0.9 shows a hold and not
    // a load in progress.
    Frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    ASSERT_NE(World::FindObject("boot"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(World::FindObject("boot"), nullptr);
    EXPECT_NE(World::FindObject("main"), nullptr);
}

TEST_F(AsyncLoad, ActivationAllowedEarlySwitchesAsSoonAsPreparationEnds) {
    auto op = SceneManager::LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    Frames(1);
    op->allowSceneActivation = true;
    int frames = 0;
    // The cap of 10 keeps a load that never finishes from hanging the test.
    while (!op->isDone() && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 2);  // 0.3 -> 0.6 -> 0.9 and activate in the same phase
}

TEST_F(AsyncLoad, UnknownSceneIsDoneAndInvalidAndChangesNothing) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(op->IsValid());
    EXPECT_TRUE(op->isDone());
    Frames(5);
    EXPECT_NE(World::FindObject("boot"), nullptr);
}

TEST_F(AsyncLoad, PrepareFramesSetTheProgressSteps) {
    SceneManager::SetPrepareFrames(2);
    auto op = SceneManager::LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    Frames(1);
    // With two prepare frames each step is 0.9 / 2 = 0.45.
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
}
