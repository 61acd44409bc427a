// The warehouse, prison and transport screen over a save record the test fills: which places it
// draws and locks, what the loaded transport is worth and how long it takes, the fill buttons,
// the drop rule at the middle of the screen, and the running transport's countdown, speed-up and
// premium finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Buildings/BuildingDefinition.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Warehouse/WarehouseTemplate.h"
#include "game/UI/Warehouse/WarehouseSlotUI.h"
#include "game/UI/Warehouse/WarehouseView.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/World.h"
#include "engine/UI/PointerEventData.h"
#include "support/FixedStepBackend.h"

// Found by argument lookup, which searches the global namespace StorageSlot lives in.
static bool operator==(const StorageSlot& a, const StorageSlot& b) {
    // EXPECT_EQ on whole lists of slots needs this. The contraband type is compared for prisoners
    // too, so two of them are equal because both carry None.
    return a.occupation == b.occupation && a.contrabandType == b.contrabandType;
}

namespace {

constexpr StorageSlot Cash{SlotOccupation::Contraband, ContrabandType::Cash};
constexpr StorageSlot Drugs{SlotOccupation::Contraband, ContrabandType::Drugs};
constexpr StorageSlot Inmate{SlotOccupation::Inmate, ContrabandType::None};
// These go into the contraband list in SetUp and into the expected sums. They differ, so a total
// shows which goods were counted: one of each gives 370.
constexpr int CashValue = 120, DrugsValue = 250;

// count must not be negative, because the cast would turn it into a huge length.
std::vector<StorageSlot> Repeat(StorageSlot slot, int count) { return std::vector<StorageSlot>(static_cast<size_t>(count), slot); }

// Fixture around one open warehouse screen. A test fills the save record, calls Open and then
// drives the view directly, comparing the save's lists and the widgets afterwards. The save is a
// global record, so tests that loop over cases reset it for each case.
class WarehouseScreen : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Screen::SetSize(1920, 1080);
        // With the clock pinned, timestamps do not depend on when the test runs. TearDown goes
        // back to the system clock.
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        // A fatal failure here leaves SetUp, and gtest then skips the test body, so no test runs
        // with the configuration below unset.
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        // The configuration is one shared instance that tests also write to, for example a base
        // capacity of 4 or a trip time of 0. Setting the fields anew here keeps such a change from
        // reaching the next test of this fixture.
        GameConfig& config = GameConfig::Instance();
        config.maxStorageCapacity = 12;
        config.maxPrisonCapacity = 12;
        config.baseStorageCapacity = 12;
        config.basePrisonCapacity = 12;
        config.transportCapacity = 8;
        config.itemsTransportTime = 300;
        config.smugglerTransportTime = 600;
        config.combinedTransportTime = 900;
        config.prissonerValue = 200;
        config.timeSkipCostPerSecond = 0.02f;
        contrabands->elements = {ContrabandDefinition{ContrabandType::Cash, "contraband_cash", "icon_contraband_cash", CashValue},
                                 ContrabandDefinition{ContrabandType::Drugs, "contraband_drugs", "icon_contraband_drugs", DrugsValue}};
    }
    void TearDown() override {
        LanguageController::Shutdown();
        engine::Clock::UseSystemClock();
    }

    WarehouseView& Open(bool prison = false) {
        view = engine::Instantiate<WarehouseView>(WarehouseTemplate::View());
        // The contraband list and the prison switch are set before the first frame runs, so that
        // frame already works with them.
        view->contrabands = contrabands;
        view->showPrison = prison;
        Frames();
        return *view;
    }
    void Frames(int n = 1) {
        // The backend steps by 1.0f, so n runs stand for n seconds; the countdown test uses 60 of
        // them as a minute.
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    // The shown slot of that list and index; null when none shows it.
    WarehouseSlotUI* SlotAt(StorageList list, int index) const {
        const auto& pool = *view->slots();
        // Goes by the place a slot is bound to and not by its active state, so slots are found
        // even while the loading area is hidden. Empty places share index -1; asking for that
        // returns the first one in the pool.
        for (int i = 0; i < pool.Count(); ++i)
            if (pool[i]->place().list == list && pool[i]->place().index == index) return pool[i];
        return nullptr;
    }
    int Drawn(StorageList list) const {
        int count = 0;
        const auto& pool = *view->slots();
        // Locked and empty places count as well as filled ones, as long as their objects are
        // active.
        for (int i = 0; i < pool.Count(); ++i)
            if (pool[i]->place().list == list && pool[i]->sceneObject().activeSelf()) ++count;
        return count;
    }
    void TransportTimeBonus(float bonus) {
        auto def = std::make_shared<BuildingDefinition>();
        def->bonusType = BuildingBonusType::TransportTime;
        def->levels.push_back(BuildingLevel{});
        def->levels[0].bonusValue = bonus;
        auto building = std::make_shared<Building>();
        building->definition = engine::AssetRef<BuildingDefinition>(def);
        GameState::saveData().buildings.push_back(building);
        // Keeps a shared owner of the definition for the whole test, whatever happens to the
        // building list in the save.
        definitions.push_back(def);
    }
    // The cast comes first so that the whole product is worked out in 64 bits.
    static int64_t Minutes(int m) { return static_cast<int64_t>(m) * 60 * TimeUtility::TicksPerSecond; }

    FixedStepBackend backend{1.0f};
    std::shared_ptr<ContrabandTypesList> contrabands = std::make_shared<ContrabandTypesList>();
    // Not owned. It points at the screen opened last and dangles once a case destroys that screen,
    // until the next Open.
    WarehouseView* view = nullptr;
    std::vector<std::shared_ptr<BuildingDefinition>> definitions;
};

// --- What the screen draws -----------------------------------------------------------------------

TEST_F(WarehouseScreen, DrawsEveryPlaceAndLocksThoseAboveTheUnlockedCapacity) {
    // The maximum stays 12 while the base drops to 4, so twelve places are drawn, of which 0 to 3
    // are open and 4 to 11 are locked.
    GameConfig::Instance().baseStorageCapacity = 4;
    SaveData& save = GameState::saveData();
    save.contrabandStorage = {Cash, Drugs, Cash, Cash, Cash, Drugs};  // index 5 lies in a locked place
    Open();

    EXPECT_EQ(Drawn(StorageList::Warehouse), 12);
    EXPECT_EQ(Drawn(StorageList::Transport), 8);
    for (int i = 0; i < 12; ++i) {
        // Indexes 0 to 5 hold a slot and are looked up directly. From 6 on the places are empty
        // and carry -1, so the search is for a place with that index.
        WarehouseSlotUI* place = SlotAt(StorageList::Warehouse, i < 6 ? i : -1);
        ASSERT_NE(place, nullptr) << i;
    }
    WarehouseSlotUI* locked = SlotAt(StorageList::Warehouse, 5);
    EXPECT_EQ(locked->icon->sprite, locked->lockedSprite);
    EXPECT_NE(SlotAt(StorageList::Warehouse, 3)->icon->sprite, locked->lockedSprite);

    // Locked, it can still be selected and carried to the transport.
    view->SelectSlot(locked);
    EXPECT_EQ(view->selected(), locked);
    EXPECT_EQ(view->itemName->text(), "Drugs");
    // 1500 is right of the middle of the 1920 wide screen, so the slot is loaded, and the six
    // stored slots become five.
    view->DropSlot(*locked, 1500);
    EXPECT_EQ(save.transportStorage, (std::vector<StorageSlot>{Drugs}));
    EXPECT_EQ(save.contrabandStorage.size(), 5u);
    EXPECT_EQ(view->selected(), nullptr);  // a refresh clears the selection
}

TEST_F(WarehouseScreen, ValueAndDurationFollowWhatTheTransportCarries) {
    struct Case {
        const char* what;
        std::vector<StorageSlot> load;
        float bonus;
        int value;
        float seconds;
    };
    // The mix picks the trip time: 300 s for goods, 600 s for prisoners, 900 s for both, and the
    // bonus then cuts it. Three cash and a prisoner are worth 360 + 200 = 560 and take 900 * (1 -
    // 0.25) = 675 s. A bonus of 1.5 would give 300 * -0.5 = -150 s, which is held at 0.
    const std::vector<Case> cases{
        {"empty", {}, 0.0f, 0, 0.0f},
        {"goods only", {Cash, Drugs}, 0.0f, CashValue + DrugsValue, 300.0f},
        {"prisoners only", {Inmate, Inmate}, 0.0f, 400, 600.0f},
        {"three cash and a prisoner, a quarter faster", {Cash, Cash, Cash, Inmate}, 0.25f, 3 * CashValue + 200, 675.0f},
        // A ninth slot is carried but neither drawn nor counted.
        {"nine slots", Repeat(Cash, 9), 0.0f, 8 * CashValue, 300.0f},
        // A bonus beyond the whole trip cannot make it arrive before it leaves.
        {"bonus above one", {Cash}, 1.5f, CashValue, 0.0f},
    };
    for (const Case& c : cases) {
        // Has to come before the bonus and the load are written. It also drops the building of the
        // case before, whose bonus would otherwise still shorten the trip.
        GameState::Reset();
        if (c.bonus != 0.0f) TransportTimeBonus(c.bonus);
        GameState::saveData().transportStorage = c.load;
        Open();
        EXPECT_EQ(view->moneyText->text(), std::to_string(c.value)) << c.what;
        EXPECT_FLOAT_EQ(view->transportTime(), c.seconds) << c.what;
        EXPECT_EQ(view->transportDurationText->text(), TimeUtility::FormatTimeWithLetters(c.seconds)) << c.what;
        EXPECT_EQ(Drawn(StorageList::Transport), 8) << c.what;
        // Destroyed at once and not at the end of a frame, so the next case does not open beside
        // an older screen.
        engine::World::DestroyImmediate(&view->sceneObject());
    }
}

// --- Moving slots ----------------------------------------------------------------------------------

TEST_F(WarehouseScreen, LoadAllFillsTheTransportUpToItsCapacityFromTheFront) {
    SaveData& save = GameState::saveData();
    std::vector<StorageSlot> stored = Repeat(Cash, 10);
    stored[0] = Drugs;
    save.contrabandStorage = stored;
    save.transportStorage = Repeat(Inmate, 5);
    Open();

    // Five of the eight places are taken, so three slots move and seven of the ten stay. The first
    // to move lands at index 5, right behind the prisoners.
    view->SwitchToTransport();
    EXPECT_EQ(save.transportStorage.size(), 8u);
    EXPECT_EQ(save.transportStorage[5], Drugs);  // the front of the store goes first
    EXPECT_EQ(save.contrabandStorage.size(), 7u);

    view->SwitchToTransport();  // already full
    EXPECT_EQ(save.transportStorage.size(), 8u);
    EXPECT_EQ(save.contrabandStorage.size(), 7u);
}

TEST_F(WarehouseScreen, UnloadAllRepeatsForTheFreePlacesAndSendsEachSlotHome) {
    SaveData& save = GameState::saveData();
    save.contrabandStorage = Repeat(Cash, 11);
    save.transportStorage = {Inmate, Cash};
    Open();

    // The count comes from the warehouse alone: 12 - 11 = 1. The prisoner at the front uses up
    // that one repetition, so the cash stays loaded although the warehouse place is still free.
    view->SwitchToStorage();  // one free place: one repetition, which takes the prisoner to the prison
    EXPECT_EQ(save.transportStorage, (std::vector<StorageSlot>{Cash}));
    EXPECT_EQ(save.prisonStorage, (std::vector<StorageSlot>{Inmate}));
    EXPECT_EQ(save.contrabandStorage.size(), 11u);

    // Fills the last place directly in the save, with no refresh before the next call. The cash
    // stays loaded because the free places are counted from the save at that moment.
    save.contrabandStorage.resize(12, Cash);
    view->SwitchToStorage();  // no free place
    EXPECT_EQ(save.transportStorage.size(), 1u);
}

TEST_F(WarehouseScreen, ADropRightOfTheMiddleLoadsAndOnTheMiddleOrLeftUnloads) {
    struct Case {
        const char* what;
        StorageList from;
        float x;
        std::vector<StorageSlot> warehouse, prison, transport;
    };
    // Start: warehouse [Cash, Drugs], prison [Inmate], transport [Inmate, Drugs]; the slot dropped is index 1
    // of its list (the prison's only one for the prison).
    const std::vector<Case> cases{
        {"store slot right of the middle", StorageList::Warehouse, 961, {Cash}, {Inmate}, {Inmate, Drugs, Drugs}},
        {"store slot on the middle stays", StorageList::Warehouse, 960, {Cash, Drugs}, {Inmate}, {Inmate, Drugs}},
        {"store slot on the left stays", StorageList::Warehouse, 100, {Cash, Drugs}, {Inmate}, {Inmate, Drugs}},
        {"transport slot on the middle goes home", StorageList::Transport, 960, {Cash, Drugs, Drugs}, {Inmate}, {Inmate}},
        {"transport slot on the right stays", StorageList::Transport, 1500, {Cash, Drugs}, {Inmate}, {Inmate, Drugs}},
    };
    for (const Case& c : cases) {
        GameState::Reset();
        SaveData& save = GameState::saveData();
        save.contrabandStorage = {Cash, Drugs};
        save.prisonStorage = {Inmate};
        save.transportStorage = {Inmate, Drugs};
        Open();
        // The middle is 1920 / 2 = 960 and belongs to the left side, so 961 loads a stored slot
        // and 960 does not. A slot dropped on the side it came from leaves the three lists as they
        // were.
        view->DropSlot(*SlotAt(c.from, 1), c.x);
        EXPECT_EQ(save.contrabandStorage, c.warehouse) << c.what;
        EXPECT_EQ(save.prisonStorage, c.prison) << c.what;
        EXPECT_EQ(save.transportStorage, c.transport) << c.what;
        engine::World::DestroyImmediate(&view->sceneObject());
    }

    // A prisoner carried back from the transport goes to the prison, even from the warehouse screen.
    GameState::Reset();
    GameState::saveData().transportStorage = {Inmate, Drugs};
    Open();
    // The view was opened without showPrison, so the target list follows from what the slot holds
    // and not from the page on screen.
    view->DropSlot(*SlotAt(StorageList::Transport, 0), 10);
    EXPECT_EQ(GameState::saveData().prisonStorage, (std::vector<StorageSlot>{Inmate}));
    EXPECT_EQ(GameState::saveData().transportStorage, (std::vector<StorageSlot>{Drugs}));
}

TEST_F(WarehouseScreen, ATapSelectsAndADragCarriesTheIconAboveTheSlotsAndBack) {
    SaveData& save = GameState::saveData();
    save.contrabandStorage = {Cash, Drugs};
    Open();
    Frames();  // the slots take their icon's home position
    WarehouseSlotUI* drugs = SlotAt(StorageList::Warehouse, 1);
    engine::UI::PointerEventData data;
    // A release with no drag begun before it counts as a tap.
    drugs->OnPointerUp(data);
    EXPECT_EQ(view->selected(), drugs);
    EXPECT_EQ(drugs->background->sprite, view->selectedSlotSprite);
    EXPECT_TRUE(view->itemName->sceneObject().activeSelf());

    WarehouseSlotUI* cash = SlotAt(StorageList::Warehouse, 0);
    engine::UI::RectTransform* icon = cash->rectTransform.get();
    ASSERT_NE(icon, nullptr);
    // Copied by value, since the drag moves the icon's transform and its final position is
    // compared with this one.
    const glm::vec2 home = icon->anchoredPosition;
    cash->OnBeginDrag(data);
    EXPECT_EQ(icon->sceneObject().parent(), &view->sceneObject());  // drawn above every slot
    // Right of the middle at 960, so ending the drag here will load the slot.
    data.position = {1500, 500};
    cash->OnDrag(data);
    EXPECT_NEAR(icon->position().x, 1500, 0.5f);
    cash->OnPointerUp(data);  // the release of a drag is no tap
    EXPECT_EQ(view->selected(), drugs);
    cash->OnEndDrag(data);
    // The icon goes back to its own place at its old position although the cash itself has moved
    // to the transport: the icon belongs to the place, not to the goods.
    EXPECT_EQ(icon->sceneObject().parent(), &cash->sceneObject());
    EXPECT_EQ(icon->anchoredPosition, home);
    EXPECT_EQ(save.transportStorage, (std::vector<StorageSlot>{Cash}));
    EXPECT_EQ(view->selected(), nullptr);
}

TEST_F(WarehouseScreen, MovedSlotsKeepTheirIdentityAndAStaleSlotMovesNothing) {
    SaveData& save = GameState::saveData();
    save.contrabandStorage = {Cash, Drugs, Cash};
    Open();
    WarehouseSlotUI* drugs = SlotAt(StorageList::Warehouse, 1);
    // Taking out index 1 closes the gap, so the cash from index 2 is found at index 1 afterwards.
    view->DropSlot(*drugs, 1500);
    EXPECT_EQ(save.transportStorage, (std::vector<StorageSlot>{Drugs}));
    EXPECT_EQ(save.contrabandStorage, (std::vector<StorageSlot>{Cash, Cash}));
    // After the refresh the slots show the lists as they are now.
    EXPECT_EQ(*SlotAt(StorageList::Transport, 0)->slot, Drugs);
    EXPECT_EQ(*SlotAt(StorageList::Warehouse, 1)->slot, Cash);

    // The transport left and arrived while a slot was held: its place no longer exists.
    WarehouseSlotUI* held = SlotAt(StorageList::Transport, 0);
    // The list is emptied without a refresh, so held still names index 0 of a list that has no
    // entries. A drop at 100, left of the middle, would normally unload that slot; here it must
    // leave both lists unchanged.
    save.transportStorage.clear();
    view->DropSlot(*held, 100);
    EXPECT_TRUE(save.transportStorage.empty());
    EXPECT_EQ(save.contrabandStorage.size(), 2u);
}

// --- The transport under way ---------------------------------------------------------------------------

TEST_F(WarehouseScreen, UnderWayRefusesMovesAndStartsAndCountsDown) {
    SaveData& save = GameState::saveData();
    save.contrabandStorage = {Cash, Cash};
    Open();
    view->StartTransport();  // empty transport: refused
    EXPECT_FALSE(save.storageInTransport);

    view->SwitchToTransport();
    // Two cash slots are goods only, so the trip takes the 300 s from SetUp, which is five minutes
    // of ticks between the two stamps.
    view->StartTransport();
    ASSERT_TRUE(save.storageInTransport);
    EXPECT_EQ(save.transportEndTimestamp - save.transportStartTimestamp, Minutes(5));
    EXPECT_FALSE(view->transportStorageObj->activeSelf());
    EXPECT_TRUE(view->transportTimeObj->activeSelf());

    // A copy and not a reference, because it is compared with the same list after three calls that
    // should leave it alone.
    const auto before = save.transportStorage;
    view->SwitchToStorage();
    view->DropSlot(*SlotAt(StorageList::Transport, 0), 10);
    view->StartTransport();
    EXPECT_EQ(save.transportStorage, before);
    EXPECT_TRUE(save.contrabandStorage.empty());

    // Sixty steps of one second leave 240 s of the 300, so the bar stands at 60 / 300 = 0.2.
    Frames(60);  // a minute of the five
    EXPECT_EQ(view->transportTimeText->text(), TimeUtility::FormatTimeWithLetters(Minutes(5) - Minutes(1)));
    EXPECT_NEAR(view->trasportProgressSlider->fillAmount, 0.2f, 0.01f);
    EXPECT_EQ(view->transportFinishCost->text(), "5");  // 240 s at 0.02, rounded up
}

TEST_F(WarehouseScreen, OneAdWatchHalvesTheWholeTripAndDisablesItsButton) {
    SaveData& save = GameState::saveData();
    save.storageInTransport = true;
    save.transportStartTimestamp = TimeUtility::Now();
    save.transportEndTimestamp = save.transportStartTimestamp + Minutes(10);
    save.transportStorage = {Inmate};
    // Kept aside because AdWatched rewrites the stamp in the save.
    const int64_t start = save.transportStartTimestamp;
    Open();
    view->AdWatched();
    // Both stamps move back by half of the ten minutes, so the trip keeps its length while five
    // minutes count as passed. The bar therefore reads 5 / 10 = 0.5; moving the end alone would
    // leave it at 0.
    EXPECT_EQ(save.transportStartTimestamp, start - Minutes(5));
    EXPECT_EQ(save.transportEndTimestamp, start + Minutes(5));
    Frames();
    EXPECT_NEAR(view->trasportProgressSlider->fillAmount, 0.5f, 0.01f);
    EXPECT_FALSE(view->speedUpButton->interactable());
}

TEST_F(WarehouseScreen, PremiumFinishPaysTheRemainingTimeOrChangesNothing) {
    struct Case {
        const char* what;
        int64_t endFromNow;  // ticks
        int premium;
        bool finished;
        int premiumAfter;
    };
    // The second case is one short of the price of 12, so nothing is paid and the end stamp stays
    // where it was.
    const std::vector<Case> cases{
        {"enough premium", Minutes(10), 50, true, 38},  // 600 s at 0.02 = 12
        {"premium short", Minutes(10), 11, false, 11},
        // Overdue: nothing is left to pay for, never a refund.
        {"already overdue", -Minutes(1), 0, true, 0},
    };
    for (const Case& c : cases) {
        GameState::Reset();
        SaveData& save = GameState::saveData();
        save.premiumMoney = c.premium;
        save.storageInTransport = true;
        // The start lies 20 minutes back so that it comes before the end in the overdue case too,
        // where the end was one minute ago. Equal stamps after Finish are then the result of that
        // call.
        save.transportStartTimestamp = TimeUtility::Now() - Minutes(20);
        save.transportEndTimestamp = TimeUtility::Now() + c.endFromNow;
        save.transportStorage = {Cash};
        Open();
        const int64_t end = save.transportEndTimestamp;
        // Compared before Finish, while the end stamp still gives the remaining time, and against
        // the configuration's own formula, so the label has to agree with it in the overdue case
        // as well.
        EXPECT_EQ(view->transportFinishCost->text(), std::to_string(GameConfig::Instance().CalculateTimeSkipCost(
                                                         TimeUtility::ToSeconds(end - TimeUtility::Now()))))
            << c.what;
        view->Finish();
        EXPECT_EQ(save.transportEndTimestamp == save.transportStartTimestamp, c.finished) << c.what;
        if (!c.finished) {
            EXPECT_EQ(save.transportEndTimestamp, end) << c.what;
        }
        EXPECT_EQ(save.premiumMoney, c.premiumAfter) << c.what;
        engine::World::DestroyImmediate(&view->sceneObject());
    }
}

TEST_F(WarehouseScreen, ATripWithoutDurationShowsAFullBarAndNoPrice) {
    // A trip time of 0 makes start and end equal, so the share passed would be 0 / 0. The bar is
    // expected to be full instead, and the price 0.
    GameConfig::Instance().itemsTransportTime = 0;
    SaveData& save = GameState::saveData();
    save.contrabandStorage = {Cash};
    Open();
    view->SwitchToTransport();
    view->StartTransport();
    EXPECT_EQ(save.transportStartTimestamp, save.transportEndTimestamp);
    Frames();
    EXPECT_FLOAT_EQ(view->trasportProgressSlider->fillAmount, 1.0f);
    EXPECT_EQ(view->transportFinishCost->text(), "0");
}

TEST_F(WarehouseScreen, ArrivalBringsTheLoadingAreaBackEmpty) {
    SaveData& save = GameState::saveData();
    save.storageInTransport = true;
    save.transportStorage = {Cash, Inmate};
    Open(true);
    EXPECT_TRUE(view->transportTimeObj->activeSelf());

    // What the payout does, in its order: the transport unloads, the money comes, then the notice.
    save.storageInTransport = false;
    save.transportStorage.clear();
    GameState::AddMoney(CashValue + 200);
    // The view has to react to the event itself, as no frame runs before the checks. The transport
    // list is already empty by now, so the loading area comes back with nothing in it.
    Events::TransportFinished.Raise();
    EXPECT_TRUE(view->transportStorageObj->activeSelf());
    EXPECT_FALSE(view->transportTimeObj->activeSelf());
    // This text is the worth of the load and not the player's money: 320 has just been added, and
    // it still reads 0.
    EXPECT_EQ(view->moneyText->text(), "0");
    EXPECT_EQ(SlotAt(StorageList::Transport, 0), nullptr);  // every transport place is empty
    EXPECT_EQ(Drawn(StorageList::Transport), 8);
}

}  // namespace
