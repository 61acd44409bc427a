// The quest board over the shipped quest content: what each record shows, the collect flows
// paying once, the all-dailies reward's three states and the countdown to the next UTC midnight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameState/GameAssets.h"
#include "game/UI/Quests/QuestBoardTemplate.h"
#include "game/UI/Quests/DailysView.h"
#include "engine/Resources/Resources.h"
#include "game/UI/Hud/HudFixture.h"

namespace {

// Drives the quest board with records put straight into the save data, over quest assets loaded
// from the content folder. A test adds its records first and then calls Open, which instantiates
// the board and runs the fixture's frames before handing it over. Panels are found again through
// the record they show, and the outcome is read from labels, active states, the save data and a
// count of reward events. The save data outlives a single board, so tests that open several in
// turn reset it and close the old board in between.
class QuestBoard : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
        received = Events::QuestRewardReceived.Subscribe([this](const std::shared_ptr<QuestData>&) { ++rewards; });
    }
    void TearDown() override {
        // The handler captures this, so it is dropped first, before the world is cleared and the
        // base fixture ends.
        received.Reset();
        engine::World::Clear();
        HudFixture::TearDown();
    }
    static int IdOf(const char* name) { return engine::Resources::Load<Quest>(name)->id; }
    // Finished is worked out from the quest asset's target, not passed in: for QuestAny5, with
    // target 5, progress 7 is finished and 4 is not. The record is returned so that a test can
    // find its panel and watch its flags change.
    static std::shared_ptr<QuestData> Add(const char* quest, int progress, bool career = false, bool collected = false) {
        auto record = std::make_shared<QuestData>();
        record->id = IdOf(quest);
        record->progress = progress;
        record->isFinished = progress >= engine::Resources::Load<Quest>(quest)->targetValue;
        record->isCareerQuest = career;
        record->rewardCollected = collected;
        GameState::saveData().questData.push_back(record);
        return record;
    }
    DailysView& Open() {
        board = engine::Instantiate<DailysView>(QuestBoardTemplate::Board());
        Frames();
        return *board;
    }
    // Matches the record object itself, not its quest id, because several records may share one
    // quest. A missing panel throws, which fails the test instead of handing back an invalid
    // reference.
    QuestPanel& PanelOf(const std::shared_ptr<QuestData>& record) const {
        for (QuestPanel* panel : *board->QuestPanels())
            if (panel->questData == record) return *panel;
        throw std::runtime_error("no panel for the record");
    }
    static constexpr int64_t Second = engine::Clock::TicksPerSecond;
    // An empty reference counts as off, and so does an object hidden through one of its parents.
    static bool On(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

    DailysView* board = nullptr;
    int rewards = 0;
    engine::Subscription received;
};

}  // namespace

TEST_F(QuestBoard, ARecordShowsItsProgressPastTheTargetAndPaysOnce) {
    auto daily = Add("QuestAny5", 7);  // target 5, reward 200
    auto waiting = Add("QuestOpenCargo3", 1);
    auto career = Add("QuestAny10", 3, true);
    DailysView& view = Open();
    QuestPanel& panel = PanelOf(daily);
    EXPECT_EQ(TextOf(panel.progressText), "7/5");
    EXPECT_GE(panel.progressSlider->fillAmount, 1.0f);
    EXPECT_EQ(TextOf(panel.rewardText), "200");
    EXPECT_EQ(TextOf(panel.description), "Inspect 5 vehicles");
    EXPECT_TRUE(On(panel.collectButton));
    EXPECT_FALSE(On(panel.inProgressButton));
    EXPECT_TRUE(On(PanelOf(waiting).inProgressButton));
    EXPECT_EQ(TextOf(PanelOf(career).progressText), "3/10");
    EXPECT_TRUE(PanelOf(career).sceneObject().IsChildOf(*view.careerQuestsHolder));
    EXPECT_TRUE(panel.sceneObject().IsChildOf(*view.dailyQuestsHolder));
    EXPECT_TRUE(On(view.dailyIndicator));
    EXPECT_FALSE(On(view.careerIndicator));

    // Read after opening, so the difference measured below comes from collecting alone.
    const int money = GameState::saveData().money;
    panel.CollectReward();
    panel.CollectReward();  // a second press pays nothing
    EXPECT_EQ(GameState::saveData().money, money + 200);
    EXPECT_TRUE(daily->rewardCollected);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(On(panel.collectedLabel));
    EXPECT_FALSE(On(panel.collectButton));
    EXPECT_FALSE(On(view.dailyIndicator));

    // Progress is 1 and the quest is unfinished. The call goes straight to the panel, past the
    // hidden button, so CollectReward itself has to refuse.
    PanelOf(waiting).CollectReward();  // not reached: nothing to pay
    EXPECT_EQ(GameState::saveData().money, money + 200);
    EXPECT_FALSE(waiting->rewardCollected);
}

TEST_F(QuestBoard, TheAllDailiesRewardShowsOneOfThreeStates) {
    struct Case {
        const char* what;
        std::vector<int> dailyProgress;  // against QuestAny5's target of 5
        bool collected;
        const char* shown;
    };
    // In the first case 4 is below the target of 5, so one open daily is enough to hold the reward
    // back. With no dailies nothing is open, which counts as all finished, and the reward can be
    // collected.
    const Case cases[] = {
        {"two of three finished", {5, 9, 4}, false, "DailyInProgressLabel"},
        {"all finished", {5, 5, 6}, false, "DailyCollectButton"},
        {"all finished and collected", {5, 5, 5}, true, "DailyCollectedLabel"},
        {"no daily records at all", {}, false, "DailyCollectButton"},
        {"no daily records, collected", {}, true, "DailyCollectedLabel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::saveData().questData.clear();
        Add("QuestAny10", 0, true);  // an open career quest does not count
        for (int progress : c.dailyProgress) Add("QuestAny5", progress);
        GameState::saveData().dailyRewardCollected = c.collected;
        DailysView& view = Open();
        const std::vector<std::pair<std::string, bool>> states = {
            {"DailyInProgressLabel", On(view.dailyInProgressLabel)},
            {"DailyCollectButton", On(view.dailyCollectButton)},
            {"DailyCollectedLabel", On(view.dailyCollectedLabel)}};
        // Checks all three states against the expected name, so a second label left on fails just
        // as a missing one does.
        for (const auto& [name, on] : states) EXPECT_EQ(on, name == c.shown) << name;
        EXPECT_EQ(TextOf(view.rewardText), std::to_string(GameConfig::Instance().dailyQuestReward));
        // The old board has to be gone before the next case changes the records and opens its own.
        view.CloseView(false);
        Frames();
    }
}

TEST_F(QuestBoard, CollectingTheDailyRewardPaysPremiumOnce) {
    Add("QuestAny5", 5);
    DailysView& view = Open();
    // The only daily is at 5 of 5, so the reward is open. The second call finds
    // dailyRewardCollected set and must leave the balance alone.
    const int premium = GameState::saveData().premiumMoney;
    view.CollectDailyReward();
    view.CollectDailyReward();
    EXPECT_EQ(GameState::saveData().premiumMoney, premium + GameConfig::Instance().dailyQuestReward);
    EXPECT_TRUE(GameState::saveData().dailyRewardCollected);
    EXPECT_TRUE(On(view.dailyCollectedLabel));
    EXPECT_FALSE(On(view.dailyCollectButton));
    EXPECT_FALSE(On(view.dailyInProgressLabel));
}

TEST_F(QuestBoard, TheCountdownRunsToTheNextUtcMidnightAndPastIt) {
    struct Case {
        int hour, minute, second;
        const char* atOpening;
    };
    for (const Case c : {Case{23, 30, 0, "30m 00s"}, Case{0, 0, 1, "23h 59m 59s"},
                         Case{10, 0, 1, "13h 59m 59s"}}) {
        SCOPED_TRACE(c.atOpening);
        const int64_t opened = engine::Clock::FromCivil({2026, 12, 26}, c.hour, c.minute, c.second);
        engine::Clock::SetFixed(opened);
        DailysView& view = Open();
        EXPECT_EQ(view.tommorow, engine::Clock::FromCivil({2026, 12, 27}, 0));
        engine::Clock::SetFixed(opened);  // the fixture's frames move the clock on
        view.UpdateTimer();
        EXPECT_EQ(TextOf(view.timerText), c.atOpening);
        // What it counts to stands beside it: the board's own caption, not the journal's.
        const auto* caption = view.timerText->sceneObject().parent()->FindChild("Caption");
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->GetComponent<engine::UI::Text>()->text(), "New daily quests in");
        view.CloseView(false);
        Frames();
    }
    // Left open over midnight: zero, then negative.
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 23, 59, 58));
    DailysView& view = Open();
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 27}, 0) - Second);
    Frames();  // one second on
    EXPECT_EQ(TextOf(view.timerText), "00s");
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 27}, 0, 1, 4));
    Frames();  // one second on
    EXPECT_EQ(TextOf(view.timerText), "-01m 05s");
}

TEST_F(QuestBoard, PostersComeOneToTheFrontAtATime) {
    for (int i = 0; i < 2; ++i) {
        SmugglerData smuggler;
        smuggler.definitionId = 1 + i;
        smuggler.type = SmugglerType::Age;
        smuggler.number = 7 + i;
        smuggler.npcData = std::make_shared<NPCData>();
        smuggler.npcData->name = "Ada Lovel";
        GameState::saveData().smugglers.push_back(smuggler);
    }
    DailysView& view = Open();
    // The poster in front is the holder's last child, so switching shows up as a change of the
    // child order.
    auto front = [&] {
        const engine::SceneObject& holder = *view.smugglersHolder;
        return holder.GetChild(holder.childCount() - 1)->GetComponent<SmugglerPanel>()->label->text();
    };
    EXPECT_FALSE(On(view.noSmugglersLabel));
    EXPECT_EQ(front(), "Wanted smuggler #7");
    // With two posters the first switch brings up #8 and the second comes round to #7 again.
    view.SwitchSmugglers();
    EXPECT_EQ(front(), "Wanted smuggler #8");
    view.SwitchSmugglers();
    EXPECT_EQ(front(), "Wanted smuggler #7");

    // Emptied before the next board opens, since that board builds its posters from the save.
    GameState::saveData().smugglers.clear();
    view.CloseView(false);
    Frames();
    DailysView& empty = Open();
    EXPECT_TRUE(On(empty.noSmugglersLabel));
    empty.SwitchSmugglers();  // no poster: nothing to do
}
