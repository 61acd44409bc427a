// The journal: leafing wraps around, the contents list one entry per contents name, a journal
// without pages opens nothing; a country page shows the stamps it has; the regulations panel
// turns to the next regulation on the frame its countdown runs out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Documents/CountryData.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Regulations/RegulationsList.h"
#include "game/UI/Journal/JournalTemplate.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Journal/CountryJournalPanel.h"
#include "game/UI/Journal/JournalView.h"
#include "game/UI/Journal/RegulationsPanel.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiBuilder.h"
#include "support/FixedStepBackend.h"

using engine::SceneObject;
using engine::UI::UiBuilder;

namespace {

// Holds the language, the window size and the clock steady, so that texts and countdowns come out
// the same on each run.
class Journal : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Screen::SetSize(1920, 1080);
        // The countdown is worked out from the current time, so the clock starts from a fixed
        // moment instead of the system's.
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
    }
    void TearDown() override {
        LanguageController::Shutdown();
        // The clock is global; left fixed, it would reach the tests that run after this one.
        engine::Clock::UseSystemClock();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }

    // A journal whose page i is one object named "Page<i>", with the given contents names; like
    // authored pages they start hidden.
    JournalView& Build(const std::vector<std::vector<std::string>>& contents) {
        // The scope stays open until the return, so the view receives its entry template, layout
        // and pages inside it, before the test runs a frame.
        engine::World::BuildScope build;
        UiBuilder root = UiBuilder::Canvas("Journal", 0, nullptr);
        auto& view = root.Add<JournalView>();
        view.contentsEntry = JournalTemplate::ContentsEntry();
        view.contentsLayout = &root.Child("Contents").Add<MyLayout>();
        for (size_t i = 0; i < contents.size(); ++i) {
            SceneObject& page = root.Child("Page" + std::to_string(i)).object();
            page.SetActive(false);
            // A page may have no names at all: it then gets no entry in the contents but still
            // takes its place among the pages.
            view.pages.push_back({contents[i], {&page}});
        }
        return view;
    }
    static std::vector<bool> Shown(const JournalView& view) {
        std::vector<bool> shown;
        // Reads only objs[0], which is enough because Build gives each page a single object.
        for (const auto& page : view.pages) shown.push_back(page.objs[0]->activeSelf());
        return shown;
    }

    // Each frame lasts one second, which lets the countdown tests count seconds in frames.
    FixedStepBackend backend{1.0f};
};

TEST_F(Journal, OpensOnTheFirstPageAndLeafsAroundBothWays) {
    JournalView& view = Build({{"jr_regulations"}, {}, {"jr_Velmora"}});
    // The pages were built hidden, so it is this frame that opens the first one.
    Frames();
    EXPECT_EQ(view.currentPage(), 0);
    EXPECT_EQ(Shown(view), (std::vector<bool>{true, false, false}));

    struct Step {
        bool next;
        int page;
    };
    // From page 0, back goes to 2 and forward returns to 0; then 1, 2 and around to 0, and back to
    // 2 again. Both ends are crossed in both directions.
    for (const Step& step : std::vector<Step>{{false, 2}, {true, 0}, {true, 1}, {true, 2}, {true, 0}, {false, 2}}) {
        if (step.next) view.NextPage();
        else view.PrevPage();
        EXPECT_EQ(view.currentPage(), step.page);
        // Exactly one page may be visible after each step, so the page just left has to be hidden
        // too.
        std::vector<bool> expected(3, false);
        expected[static_cast<size_t>(step.page)] = true;
        EXPECT_EQ(Shown(view), expected) << "at page " << step.page;
    }
}

TEST_F(Journal, ContentsHaveOneEntryPerNameEachOpeningItsPage) {
    JournalView& view = Build({{"jr_regulations"}, {}, {"jr_Velmora", "jr_Ostravia"}});
    Frames();
    const auto& entries = *view.contents();
    // Page 0 gives one name, page 1 none and page 2 two, so there are three entries for three
    // pages, but not one each.
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries[0]->text->text(), "Regulation");
    EXPECT_EQ(entries[0]->index, 0);
    EXPECT_EQ(entries[1]->text->text(), "Velmora");
    EXPECT_EQ(entries[2]->text->text(), "Ostravia");
    entries[2]->Click();
    EXPECT_EQ(view.currentPage(), 2);
    // The second and third entries both lead to page 2; opening the page that is already open must
    // keep it open.
    entries[1]->Click();
    EXPECT_EQ(view.currentPage(), 2);
    entries[0]->Click();
    EXPECT_EQ(view.currentPage(), 0);
    // The page without a name is still reached by leafing.
    view.NextPage();
    EXPECT_EQ(view.currentPage(), 1);
}

TEST_F(Journal, WithoutPagesOrOutsideThemNothingOpens) {
    JournalView& empty = Build({});
    Frames();
    // With no pages there is no last page to wrap around to, so leafing has to leave the current
    // page at 0.
    empty.NextPage();
    empty.PrevPage();
    empty.OpenPage(3);
    EXPECT_EQ(empty.currentPage(), 0);
    EXPECT_EQ(empty.contents()->Count(), 0);

    JournalView& two = Build({{}, {}});
    Frames();
    // One below the first page, one past the last and one far beyond. Such a call is ignored, not
    // moved to the nearest page: 100 must not open page 1.
    for (int outside : {-1, 2, 100}) {
        two.OpenPage(outside);
        EXPECT_EQ(two.currentPage(), 0) << outside;
        EXPECT_EQ(Shown(two), (std::vector<bool>{true, false})) << outside;
    }
}

TEST_F(Journal, ACountryPageShowsTheStampsItHasAndHidesTheRestOfItsPlaces) {
    // The page has three places for stamps: none filled, some filled, exactly enough, and two
    // stamps more than there are places.
    for (size_t stamps : {0u, 1u, 3u, 5u}) {
        auto country = std::make_shared<CountryData>();
        country->countryName = "Velmora";
        country->description = "country_velmora_desc";
        country->info = "country_velmora_info";
        for (size_t i = 0; i < stamps; ++i) country->stamps.push_back("stamp_velmora_" + std::to_string(i));
        CountryJournalPanel* panel = nullptr;
        {
            // The inner block closes the build scope once the panel has its data and its texts,
            // before the frame below.
            engine::World::BuildScope build;
            UiBuilder page = UiBuilder::Canvas("Page", 0, nullptr);
            panel = &page.Add<CountryJournalPanel>();
            panel->countryData = country;
            panel->nameText = &page.Child("Name").Text("", 30).Get<engine::UI::Text>();
            panel->description = &page.Child("Description").Text("", 30).Get<engine::UI::Text>();
            // The images are made without a sprite, so a sprite found later can only have been set
            // by the panel.
            for (int i = 0; i < 3; ++i) panel->stamps.push_back(&page.Child("Stamp").Image(nullptr).Get<engine::UI::Image>());
        }
        Frames();
        EXPECT_EQ(panel->nameText->text(), "Velmora");
        EXPECT_EQ(panel->description->text(), "Our homeland, a small republic in the mountains.");
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(panel->stamps[i]->sceneObject().activeSelf(), i < stamps) << stamps << " stamps, place " << i;
            if (i < stamps) {
                EXPECT_NE(panel->stamps[i]->sprite, nullptr);
            }
        }
        // Removes this pass's page, so the frames of the next pass run without it.
        engine::World::DestroyImmediate(&panel->sceneObject());
    }
}

// --- The regulation of the day -------------------------------------------------------------------------

class RegulationsCountdown : public Journal {
protected:
    static std::shared_ptr<RegulationDefinition> Regulation(int id, const std::string& key) {
        auto regulation = std::make_shared<RegulationDefinition>();
        regulation->id = id;
        regulation->title = "reg_" + key + "_title";
        regulation->description = "reg_" + key + "_desc";
        return regulation;
    }
    static std::string Countdown(int64_t ticks) {
        return LanguageController::GetStringFormat("daily_timer", TimeUtility::FormatTimeWithLetters(ticks));
    }
    RegulationsPanel& Panel(std::shared_ptr<RegulationsList> list) {
        engine::World::BuildScope build;
        UiBuilder page = UiBuilder::Canvas("Page", 0, nullptr);
        auto& panel = page.Add<RegulationsPanel>();
        panel.regs = std::move(list);
        panel.title = &page.Child("Title").Text("", 30).Get<engine::UI::Text>();
        panel.description = &page.Child("Description").Text("", 30).Get<engine::UI::Text>();
        panel.time = &page.Child("Time").Text("", 30).Get<engine::UI::Text>();
        return panel;
    }
};

TEST_F(RegulationsCountdown, TheNextRegulationAndAFullDayShowOnTheFrameTheCountdownEnds) {
    auto list = std::make_shared<RegulationsList>();
    auto age = Regulation(1, "age"), food = Regulation(2, "nofood");
    list->elements = {engine::AssetRef<RegulationDefinition>(age), engine::AssetRef<RegulationDefinition>(food)};
    // Two shuffles of two: the first leaves the age limit in front, the second the embargo.
    engine::Random::UseScripted().Ints({0, 1, 0, 0});

    RegulationsPanel& panel = Panel(list);
    // The random numbers are scripted before this frame, because here the panel picks its first
    // regulation and starts a full countdown.
    Frames();
    EXPECT_EQ(panel.title->text(), "Age limit for Ostravia");
    EXPECT_EQ(panel.time->text(), Countdown(RegulationsList::RegulationDuration));  // drawn on this frame

    // Three seconds before the change, then the frames across it.
    GameState::saveData().lastRegulationChange = TimeUtility::Now() - RegulationsList::RegulationDuration + 3 * TimeUtility::TicksPerSecond;
    // The last change now lies three seconds short of the full duration in the past. Two frames of
    // one second leave one second, and the regulation must not have changed yet.
    Frames(2);
    EXPECT_EQ(panel.time->text(), Countdown(TimeUtility::TicksPerSecond));
    EXPECT_EQ(panel.title->text(), "Age limit for Ostravia");
    // The third second ends the countdown. Title, description and a full new countdown must all
    // appear on this same frame, with no frame that shows the old regulation at zero.
    Frames();
    EXPECT_EQ(panel.title->text(), "Food embargo");
    EXPECT_EQ(panel.description->text(), "No food may be brought across the border.");
    EXPECT_EQ(panel.time->text(), Countdown(RegulationsList::RegulationDuration));
}

TEST_F(RegulationsCountdown, AnEmptyListShowsNothing) {
    RegulationsPanel& panel = Panel(std::make_shared<RegulationsList>());
    // Several frames run, so the panel must cope with having nothing to pick on later updates as
    // well as on its first; the texts stay as they were built.
    Frames(3);
    EXPECT_EQ(panel.title->text(), "");
    EXPECT_EQ(panel.description->text(), "");
    EXPECT_EQ(panel.time->text(), "");
}

}  // namespace
