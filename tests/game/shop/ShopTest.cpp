// The currency shop: the exchange, the offer buttons the screen shows, the free premium currency
// for an ad with its cooldown, and the catalogue's multipliers as the game applies them.
#include "game/UI/Shop/ShopView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ADS/AdsRig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Shop/ShopTemplate.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"
#include "game/analytics/RecordingAnalyticsService.h"
#include "game/UI/Shop/AdButton.h"
#include "game/shop/CurrencyExchange.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "support/FixedStepBackend.h"
#include "engine/Scene/World.h"

namespace {

// Sets up a shop with three offers, an ad grant of 5 and a cooldown of 3600 seconds, under a fixed
// clock. Tests may change the catalogue or the save before Open, which builds the view from them.
class Shop : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with texts
        // that failed to load.
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        EventAnalytics::Init(analytics, AnalyticsSettings{});
        // In each row the first number is the premium price, the flag shows the ribbon and the
        // last number is the money paid out. The second offer therefore costs 25, has the ribbon
        // and pays 1400.
        catalog->premiumProduct = {{10, 1, false, 500}, {25, 2, true, 1400}, {60, 4, false, 3600}};
        catalog->premiumCurrencyForAd = 5;
        catalog->currencyAdInterval = 3600;
    }
    void TearDown() override {
        // Detaches the recorder from the static class, so that later tests in the same process
        // don't send into this fixture's list.
        EventAnalytics::Shutdown();
        LanguageController::Shutdown();
        // The fixed time is global as well and would otherwise carry over into the next test.
        engine::Clock::UseSystemClock();
    }
    ShopView& Open() {
        view = engine::Instantiate<ShopView>(ShopTemplate::Shop(catalog));
        // One frame runs before the view is handed out, so tests see the shop after its first
        // update.
        Frames();
        return *view;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    // Looks in the current view and dereferences the result, so Open has to come first. After a
    // shop is destroyed and reopened it must be called again, because an older reference points
    // into the destroyed object.
    AdButton& Grant() { return *view->sceneObject().GetComponentInChildren<AdButton>(true); }
    // Moves the fixed clock on from its present value. The tests run Frames afterwards, since the
    // button refreshes its panel and countdown during a frame.
    static void Tick(int64_t ticks) { engine::Clock::SetFixed(engine::Clock::UtcNow() + ticks); }

    std::shared_ptr<ShopCatalog> catalog = std::make_shared<ShopCatalog>();
    std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    FixedStepBackend backend{0.0f};  // the clock moves only by Tick
    ShopView* view = nullptr;
};

TEST_F(Shop, ExchangePaysTheCostForTheMoneyOrChangesNothing) {
    struct Case {
        const char* what;
        int premium;
        bool bought;
        int premiumAfter, moneyAfter;
    };
    // The rows surround the price of 25: 30 leaves 5, 25 leaves 0, and 24 is refused with both
    // balances unchanged.
    const Case cases[] = {
        {"more than the cost", 30, true, 5, 1400},
        {"exactly the cost", 25, true, 0, 1400},
        {"one short", 24, false, 24, 0},
        {"none", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::saveData().premiumMoney = c.premium;
        // The save is global and keeps the result of the previous row, so both balances are reset
        // for each case.
        GameState::saveData().money = 0;
        EXPECT_EQ(CurrencyExchange::BuyPremiumProduct(catalog->premiumProduct[1]), c.bought);
        EXPECT_EQ(GameState::saveData().premiumMoney, c.premiumAfter);
        EXPECT_EQ(GameState::saveData().money, c.moneyAfter);
    }
}

TEST_F(Shop, ShowsOneButtonPerOfferInCatalogueOrderAndCountsOnlyBoughtMoney) {
    GameState::saveData().premiumMoney = 30;
    Open();
    // Fatal, because the loop below dereferences the buttons at 0 to 2.
    ASSERT_EQ(view->ShownButtons(), 3);
    const char* values[] = {"x500", "x1400", "x3600"};
    const char* prices[] = {"10", "25", "60"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ShopButton* button = view->Button(i);
        EXPECT_TRUE(button->sceneObject().activeInHierarchy());
        EXPECT_EQ(button->valueText->text(), values[i]);
        EXPECT_EQ(button->coinsPriceText->text(), prices[i]);
        EXPECT_EQ(button->ribbon->activeSelf(), i == 1);
        EXPECT_NE(button->icon->sprite, nullptr);
    }
    view->Button(1)->Buy();  // 30 -> 5
    view->Button(1)->Buy();  // short: nothing
    EXPECT_EQ(GameState::saveData().premiumMoney, 5);
    EXPECT_EQ(GameState::saveData().money, 1400);
    // The refused second purchase must not add an event, so the list is compared as a whole.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Money_bought:1400"}));
}

TEST_F(Shop, ACatalogueWithoutOffersShowsNoButton) {
    catalog->premiumProduct.clear();
    Open();
    EXPECT_EQ(view->ShownButtons(), 0);
    ASSERT_NE(view->Button(0), nullptr);  // the placed template, hidden
    EXPECT_FALSE(view->Button(0)->sceneObject().activeSelf());
}

TEST_F(Shop, TheAdGrantCoolsDownUntilTheSavedEndAndOnlyALoadedAdCanStartIt) {
    auto sdk = std::make_shared<ScriptedMediationSdk>();
    BuildAds(sdk);
    const int64_t now = engine::Clock::UtcNow();
    GameState::saveData().nextCurrencyAdTimestamp = now;  // ends exactly now: still cooling down
    Open();
    AdButton& grant = Grant();
    EXPECT_EQ(grant.amount->text(), "x5");
    EXPECT_TRUE(grant.waitPanel->activeSelf());
    EXPECT_FALSE(grant.getButton->sceneObject().activeSelf());
    EXPECT_EQ(grant.timeText->text(), "00s");

    Tick(1);
    Frames();
    EXPECT_FALSE(grant.waitPanel->activeSelf());
    EXPECT_TRUE(grant.getButton->sceneObject().activeSelf());
    EXPECT_FALSE(grant.getButton->interactable());  // no ad loaded
    grant.ButtonClicked();
    EXPECT_EQ(sdk->Count(std::string("ShowRewardedAd ") + ScriptedMediationSdk::Unit), 0);

    sdk->Initialized();
    sdk->Loaded();
    Frames();
    EXPECT_TRUE(grant.getButton->interactable());
    GameState::saveData().premiumMoney = 2;
    grant.ButtonClicked();
    sdk->Watched();
    EXPECT_EQ(GameState::saveData().premiumMoney, 7);
    // The interval goes through the float seconds of TimeUtility::AddSeconds: within a millisecond.
    const int64_t end = engine::Clock::UtcNow() + 3600 * TimeUtility::TicksPerSecond;
    EXPECT_NEAR(static_cast<double>(GameState::saveData().nextCurrencyAdTimestamp), static_cast<double>(end), 1e4);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Premium_Money_Ad"}));
    Frames();
    EXPECT_TRUE(grant.waitPanel->activeSelf());
    EXPECT_FALSE(grant.getButton->sceneObject().activeSelf());
    EXPECT_EQ(grant.timeText->text().substr(0, 3), "59m");  // just under the hour
    Tick(61 * TimeUtility::TicksPerSecond);
    Frames();
    EXPECT_EQ(grant.timeText->text().substr(0, 3), "58m");

    // The end is in the save, so a restart keeps it: a fresh shop still waits.
    engine::World::DestroyImmediate(&view->sceneObject());
    Open();
    EXPECT_TRUE(Grant().waitPanel->activeSelf());
    Tick(3600 * TimeUtility::TicksPerSecond);
    Frames();
    EXPECT_TRUE(Grant().getButton->sceneObject().activeSelf());
}

TEST_F(Shop, AGrantWhoseShopIsGoneIsStillPaid) {
    auto sdk = std::make_shared<ScriptedMediationSdk>();
    BuildLoadedAds(sdk);
    Open();
    Grant().ButtonClicked();
    // The shop goes away between the click and the reward, so the reward callback can't rely on
    // the view or its button. The payment and the new cooldown both have to reach the save without
    // them.
    engine::World::DestroyImmediate(&view->sceneObject());
    sdk->Watched();
    EXPECT_EQ(GameState::saveData().premiumMoney, 5);
    EXPECT_GT(GameState::saveData().nextCurrencyAdTimestamp, engine::Clock::UtcNow());
}

TEST_F(Shop, MultipliersOfZeroOrBelowAreReportedAndReplacedByOne) {
    std::vector<std::string> warnings;
    auto logged = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning) warnings.push_back(line);
    });
    catalog->name = "ShopCatalog";
    // Only values of zero or below are replaced, so 0.5 stays although it is less than one.
    catalog->bonusMultipliers = BonusMultipliers{0.0f, -2.0f, 0.5f, 3};
    const BonusMultipliers checked = catalog->CheckedMultipliers();
    EXPECT_EQ(checked.expMultiplier, 1.0f);
    EXPECT_EQ(checked.energyMultiplier, 1.0f);
    EXPECT_EQ(checked.queueSpeedMultiplier, 0.5f);
    EXPECT_EQ(checked.queueLimit, 3);
    // Fatal, to protect the two index reads below. The warnings are expected in field order, one
    // for each replaced value.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("expMultiplier"), std::string::npos);
    EXPECT_NE(warnings[1].find("energyMultiplier"), std::string::npos);
}

}  // namespace
