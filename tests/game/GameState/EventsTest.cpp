/*
 * Exercises the game's signals by subscribing handlers, raising the signal as a function call and
 * comparing what was heard. A subscription lasts as long as the handle returned by Subscribe, so
 * the tests hold the handles in locals or a vector. Handlers belong to the engine context that is
 * current when they subscribe: a nested context starts with none, and the outer ones are heard
 * again once it ends. Handlers run inside the raise, which lets a test compare right after it.
 */
#include "game/GameState/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Context.h"
#include "game/GameState/GameStateFixture.h"

namespace {

using EventsTest = GameStateFixture;

TEST_F(EventsTest, HandlersRunInSubscriptionOrderBeforeTheRaiserContinues) {
    std::vector<std::string> calls;
    auto building = std::make_shared<Building>();
    auto first = Events::BuildingLeveledUp.Subscribe([&](std::shared_ptr<Building> b) {
        EXPECT_EQ(b, building);
        calls.push_back("first");
    });
    auto second = Events::BuildingLeveledUp.Subscribe([&](std::shared_ptr<Building>) { calls.push_back("second"); });
    Events::BuildingLeveledUp(building);
    // Comes last, since the raise calls its handlers directly and returns after the last one has
    // run.
    calls.push_back("raiser");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "raiser"}));
}

TEST_F(EventsTest, AHandlerRemovedDuringARaiseIsSkipped) {
    std::vector<int> calls;
    // Declared before the first handler, which captures it by reference, and filled in after that
    // handler is subscribed.
    engine::Subscription second;
    auto first = Events::OnLevelUp.Subscribe([&](int index) {
        calls.push_back(index);
        second.Reset();  // a screen closed by the first handler
    });
    second = Events::OnLevelUp.Subscribe([&](int index) { calls.push_back(100 + index); });
    Events::OnLevelUp(1);
    // Here Reset meets a handle that is already empty. Had the removed handler still run, calls
    // would also hold 101 or 102.
    Events::OnLevelUp(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(EventsTest, ADestroyedSubscriberNoLongerHears) {
    int calls = 0;
    {
        auto subscription = Events::CargoOpenned.Subscribe([&] { ++calls; });
        Events::CargoOpenned();
    }
    // The handle went out of scope with the block, so this raise finds no handler and calls stays
    // at 1.
    Events::CargoOpenned();
    EXPECT_EQ(calls, 1);
}

// Runs without a MoneyChanged handler: raising a signal nobody listens to must not disturb the
// change itself.
TEST_F(EventsTest, MoneyChangesWithoutAnyListener) {
    GameState::saveData().money = 10;
    GameState::AddMoney(5);
    EXPECT_EQ(GameState::saveData().money, 15);
}

TEST_F(EventsTest, ListArgumentsArriveWhole) {
    std::vector<ContrabandType> seen;
    // The handler copies the list, because the one it refers to need not outlive the raise.
    auto subscription = Events::ContrabandSold.Subscribe([&](const std::vector<ContrabandType>& types) { seen = types; });
    Events::ContrabandSold({ContrabandType::Cash, ContrabandType::Drugs});
    EXPECT_EQ(seen, (std::vector<ContrabandType>{ContrabandType::Cash, ContrabandType::Drugs}));
}

TEST_F(EventsTest, AFreshContextStartsEverySignalWithoutHandlers) {
    // Holding the handles keeps the handlers subscribed to the end of the test. A signal
    // subscribed here but left out of the sum below makes the final comparison fail.
    std::vector<engine::Subscription> subscriptions;
    subscriptions.push_back(Events::OnQueueStateChanged.Subscribe([] {}));
    subscriptions.push_back(Events::OnInspectionFinished.Subscribe([](std::shared_ptr<InspectionResult>) {}));
    subscriptions.push_back(Events::MoneyChanged.Subscribe([](int, int) {}));
    subscriptions.push_back(Events::PremiumChanged.Subscribe([](int, int) {}));
    subscriptions.push_back(Events::ExpChanged.Subscribe([](int, int) {}));
    subscriptions.push_back(Events::EnergyChanged.Subscribe([] {}));
    subscriptions.push_back(Events::BuildingLeveledUp.Subscribe([](std::shared_ptr<Building>) {}));
    subscriptions.push_back(Events::ItemRepaired.Subscribe([](std::shared_ptr<Item>) {}));
    subscriptions.push_back(Events::ItemUpgraded.Subscribe([](std::shared_ptr<Item>) {}));
    subscriptions.push_back(Events::TransportFinished.Subscribe([] {}));
    subscriptions.push_back(Events::HiddenContrabandRevealed.Subscribe([](Contraband*) {}));
    subscriptions.push_back(Events::HiddenContrabandRemoved.Subscribe([](Contraband*) {}));
    subscriptions.push_back(Events::VisibleContrabandClicked.Subscribe([](Contraband*) {}));
    subscriptions.push_back(Events::CargoOpenned.Subscribe([] {}));
    subscriptions.push_back(Events::OnLevelUp.Subscribe([](int) {}));
    subscriptions.push_back(Events::ContrabandSold.Subscribe([](const std::vector<ContrabandType>&) {}));
    subscriptions.push_back(Events::PrissonerSold.Subscribe([](int) {}));
    subscriptions.push_back(Events::QuestFinished.Subscribe([](std::shared_ptr<QuestData>) {}));
    subscriptions.push_back(Events::QuestRewardReceived.Subscribe([](std::shared_ptr<QuestData>) {}));
    subscriptions.push_back(Events::NewCarrerStarted.Subscribe([] {}));
    subscriptions.push_back(Events::CarFinishedRiding.Subscribe([](VehicleSplineRider*, RoadSegment) {}));
    subscriptions.push_back(Events::GPDRConsentChanged.Subscribe([](bool) {}));
    // A lambda rather than a number, because the counts are read from whichever context is current
    // at the call: 0 inside the block, one per signal outside.
    auto handlersLeft = [] {
        return Events::OnQueueStateChanged.HandlerCount() + Events::OnInspectionFinished.HandlerCount() +
               Events::MoneyChanged.HandlerCount() + Events::PremiumChanged.HandlerCount() +
               Events::ExpChanged.HandlerCount() + Events::EnergyChanged.HandlerCount() +
               Events::BuildingLeveledUp.HandlerCount() + Events::ItemRepaired.HandlerCount() +
               Events::ItemUpgraded.HandlerCount() + Events::TransportFinished.HandlerCount() +
               Events::HiddenContrabandRevealed.HandlerCount() + Events::HiddenContrabandRemoved.HandlerCount() +
               Events::VisibleContrabandClicked.HandlerCount() + Events::CargoOpenned.HandlerCount() +
               Events::OnLevelUp.HandlerCount() + Events::ContrabandSold.HandlerCount() +
               Events::PrissonerSold.HandlerCount() + Events::QuestFinished.HandlerCount() +
               Events::QuestRewardReceived.HandlerCount() + Events::NewCarrerStarted.HandlerCount() +
               Events::CarFinishedRiding.HandlerCount() + Events::GPDRConsentChanged.HandlerCount();
    };
    {
        engine::Context fresh;
        EXPECT_EQ(handlersLeft(), 0u);
    }
    EXPECT_EQ(handlersLeft(), subscriptions.size());  // the outer context keeps its own
}

// Declared apart from Events and listed nowhere, as a signal added to it later would be.
GameSignal<int> AddedLater;

TEST(GameSignal, ASignalListedNowhereStartsEmptyInAFreshContextAndKeepsItsHandlersInItsOwn) {
    std::vector<int> heard;
    auto outer = AddedLater.Subscribe([&](int value) { heard.push_back(value); });
    {
        engine::Context fresh;
        EXPECT_EQ(AddedLater.HandlerCount(), 0u);
        AddedLater(1);  // nobody in this context listens
        auto inner = AddedLater.Subscribe([&](int value) { heard.push_back(10 + value); });
        // Heard by inner alone and stored as 12. Inner is destroyed before fresh, so it
        // unsubscribes while its own context still exists.
        AddedLater(2);
    }
    AddedLater(3);
    // The raise with 1 left no trace, and 3 reached the outer handler after the inner context was
    // gone.
    EXPECT_EQ(heard, (std::vector<int>{12, 3}));
    EXPECT_EQ(AddedLater.HandlerCount(), 1u);
}

}  // namespace
