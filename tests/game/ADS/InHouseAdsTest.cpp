// The cross-promotion panel at the HUD's start: the shuffled cycle kept in the save, what the
// tutorial and stale saved indices do to it, and which links the panel opens.
#include "game/ADS/InHouseAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/UI/Promotion/InHouseAdPanel.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Promotion/PromotionTemplate.h"
#include "game/UI/BaseView.h"
#include "game/Utility/Utility.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

// Stands in for the platform's link opener. The application takes ownership of it, so it writes to
// a vector of the fixture that the test can still read.
class RecordingOpener final : public engine::LinkOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : opened(opened) {}
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string>& opened;
};

class Promotion : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        engine::Application::SetLinkOpener(std::make_unique<RecordingOpener>(opened));
        // The saved order refers to these entries by index: 0 is a, 1 is b and 2 is c.
        for (const char* game : {"a", "b", "c"})
            list.ads.push_back({game, PosterRecipe{0.3f, "Sun", game}, std::string("https://example.org/") + game});
        GameState::tutorialFinished() = true;
        GameState::saveData().finishedInspectionsCount = 1;
    }
    void TearDown() override { LanguageController::Shutdown(); }

    // One start of the HUD: the entry's link shown, or "" for no panel. The panel is closed again.
    std::string Start() {
        InHouseAdPanel* panel = InHouseAdPanel::ShowAtHudStart(list, PromotionTemplate::Panel());
        if (!panel) return "";
        EXPECT_EQ(BaseView::Top(), panel);
        std::string link = panel->Link();
        engine::World::DestroyImmediate(&panel->sceneObject());
        return link;
    }
    static std::vector<int>& Saved() { return GameState::saveData().inHouseAdsIndeces; }

    InHouseAdsList list;
    std::vector<std::string> opened;
};

TEST_F(Promotion, ThreeStartsShowEveryEntryOnceAndTheFourthStartsANewCycle) {
    std::set<std::string> cycle;
    for (int i = 0; i < 3; ++i) cycle.insert(Start());
    EXPECT_EQ(cycle, (std::set<std::string>{"https://example.org/a", "https://example.org/b", "https://example.org/c"}));
    // Each start uses up one index, so three starts empty the list. The fourth refills it with
    // three and takes one, which leaves two.
    EXPECT_TRUE(Saved().empty());
    EXPECT_FALSE(Start().empty());
    EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(Promotion, WhatTheSavedOrderGives) {
    struct Case {
        const char* what;
        std::vector<int> saved;
        const char* shown;
        std::vector<int> left;  // -1: a fresh cycle of two, whatever its order
    };
    // With three entries only 0 to 2 are valid. For {7, -1, 1} the first two are dropped on the
    // way to 1, which shows b and leaves nothing. {5, 9} runs out without a valid index, so a new
    // cycle of three starts and two remain.
    const Case cases[] = {
        {"next first", {2, 0}, "https://example.org/c", {0}},
        {"stale indices skipped", {7, -1, 1}, "https://example.org/b", {}},
        {"only stale ones: a new cycle", {5, 9}, nullptr, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved() = c.saved;
        const std::string link = Start();
        // A null link means the entry depends on the shuffle, so the case only demands that some
        // panel was shown.
        if (c.shown) EXPECT_EQ(link, c.shown);
        else EXPECT_FALSE(link.empty());
        if (c.left == std::vector<int>{-1}) {
            EXPECT_EQ(Saved().size(), 2u);
            for (int index : Saved()) EXPECT_TRUE(index >= 0 && index < 3);
        } else {
            EXPECT_EQ(Saved(), c.left);
        }
    }
}

TEST_F(Promotion, NothingDuringTheTutorialOrWhenSwitchedOff) {
    Saved() = {1, 2};
    GameState::tutorialFinished() = false;
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(Saved(), (std::vector<int>{1, 2}));

    GameState::tutorialFinished() = true;
    // Switching the promotion off leaves a saved order untouched, just as the tutorial does.
    list.show = false;
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(Saved(), (std::vector<int>{1, 2}));
    // An empty order is still refilled while the promotion is off. All three indices stay, because
    // no panel takes one.
    Saved().clear();
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(Saved().size(), 3u);  // filled, never consumed
}

TEST_F(Promotion, OtherDrawsOfShuffledIndicesLeaveTheSavedOrderAlone) {
    Start();
    // This has to be a copy, since Saved returns a reference and would otherwise be compared with
    // itself.
    const std::vector<int> saved = Saved();
    // The same count as the promotion list, so a shuffle state shared by size would show up here
    // as well as one shared by all callers.
    Utility::GetRandomIndices(3);  // what traveller generation does between two starts
    Utility::GetRandomIndices(8);
    EXPECT_EQ(Saved(), saved);
}

TEST_F(Promotion, ThePanelOpensOnlyWebAndStoreLinks) {
    struct Case {
        const char* link;
        bool opened;
    };
    // The start of the link decides: http, https and market links reach the opener, while other
    // schemes and an empty link do not.
    const Case cases[] = {
        {"https://example.org/a", true},
        {"http://example.org/a", true},
        {"market://details?id=org.example.a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        // Every case needs a new panel, because OpenLink closes the one it is called on even when
        // it opens nothing.
        auto* panel = engine::Instantiate<InHouseAdPanel>(PromotionTemplate::Panel());
        panel->Init({"x", PosterRecipe{}, c.link});
        panel->OpenLink();
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_FALSE(BaseView::ViewAlreadyOnStack(panel));  // closed either way
    }
}

}  // namespace
