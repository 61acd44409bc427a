// Install attribution: the calls of one connection with and without the saved consent, and when
// the game connects (first frame, each resume, a consent change).
#include "game/Services/AttributionAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Services/LocalAttributionSdk.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "support/FixedStepBackend.h"

namespace {

using Calls = std::vector<std::string>;

// The complete calls of one connection in order. Tests compare whole lists, so an extra, missing
// or reordered call fails them.
const Calls OptedOut = {"GetClient", "OptOut", "SetAppStoreType GooglePlay", "Connect"};
// Consent still opts out of sharing locale and IP address, so this list has five calls against
// four without consent.
const Calls OptedIn = {"GetClient", "OptIn", "OptOutParameters locale,ip_address", "SetAppStoreType GooglePlay",
                       "Connect"};

class Attribution : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // Lines are joined without a break into one string, which is enough for searching it for a
        // piece of text.
        logged = engine::Log::OnMessage().Subscribe([this](engine::LogType, const std::string& line) { log += line; });
    }
    AttributionAnalytics& Add(const std::shared_ptr<LocalAttributionSdk>& into) {
        auto& component = engine::SceneObject::Create("AttributionAnalytics").AddComponent<AttributionAnalytics>();
        // A recognisable key, which the first test looks for in the collected log to show that it
        // is not written there.
        component.apiKey = "attribution-secret-99";
        component.sdk = into;
        return component;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    static Calls Twice(const Calls& once) {
        Calls both = once;
        both.insert(both.end(), once.begin(), once.end());
        return both;
    }

    std::shared_ptr<LocalAttributionSdk> sdk = std::make_shared<LocalAttributionSdk>();
    FixedStepBackend backend{0.1f};
    std::string log;
    // Declared after log and so destroyed before it, which keeps the handler from outliving the
    // string it appends to.
    engine::Subscription logged;
};

TEST_F(Attribution, TheFirstFrameConnectsWithTheSavedChoice) {
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        // The component of the previous round has to go first, since a second one would remove
        // itself and never connect.
        if (AttributionAnalytics::instance())
            engine::World::DestroyImmediate(&AttributionAnalytics::instance()->sceneObject());
        GameState::saveData().GPDRAccepted = accepted;
        sdk = std::make_shared<LocalAttributionSdk>();
        Add(sdk);
        EXPECT_TRUE(sdk->Calls().empty());  // not before the first frame
        // Three frames but one expected connection: later frames must not connect again.
        Frames(3);
        EXPECT_EQ(sdk->Calls(), accepted ? OptedIn : OptedOut);
    }
    EXPECT_EQ(log.find("attribution-secret-99"), std::string::npos);
}

TEST_F(Attribution, EachResumeAndEachConsentChangeConnectsOnceMore) {
    Add(sdk);
    Frames();
    engine::Application::SetPaused(true);
    EXPECT_EQ(sdk->Calls(), OptedOut);  // pausing itself does nothing
    engine::Application::SetPaused(false);
    EXPECT_EQ(sdk->Calls(), Twice(OptedOut));

    // The save is changed before the event is raised, because the reconnection reads the choice
    // from there.
    GameState::saveData().GPDRAccepted = true;
    Events::GPDRConsentChanged.Raise(false);  // reconnects whatever the event says
    Calls expected = Twice(OptedOut);
    expected.insert(expected.end(), OptedIn.begin(), OptedIn.end());
    EXPECT_EQ(sdk->Calls(), expected);
}

TEST_F(Attribution, ASecondComponentRemovesItselfAndNeverConnects) {
    Add(sdk);
    auto other = std::make_shared<LocalAttributionSdk>();
    engine::Ref<AttributionAnalytics> second = &Add(other);
    Frames(2);
    EXPECT_FALSE(second);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Events::GPDRConsentChanged.Raise(true);
    EXPECT_TRUE(other->Calls().empty());
    // One connection each for the first frame, the resume and the consent event. The saved choice
    // is still a refusal, so that makes 3 * 4 = 12 calls.
    EXPECT_EQ(sdk->Calls().size(), 3 * OptedOut.size());
}

}  // namespace
