// The energy bar on the inspection screen, the auto-check it buys and the refill popup.
#include "game/EnergyBar.h"

#include <gtest/gtest.h>

#include "game/GameState/GameConfig.h"
#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/BaseView.h"
#include "game/UI/Inspection/AutoCheckResultView.h"
#include "game/UI/Inspection/EnergyReplenishView.h"
#include "game/UI/Inspection/InspectionMainView.h"
#include "engine/Scene/SceneObject.h"
#include "game/UI/Inspection/InspectionViewFixture.h"

namespace {

using Type = DocumentFieldType;

// The numbers are chosen to be traced by hand: an auto-check costs 1 energy for each of the five
// rows, so 5, and a refill costs 3 premium per missing point of energy up to 20.
class EnergyViews : public InspectionViewFixture {
protected:
    void SetUp() override {
        InspectionViewFixture::SetUp();
        config->maxEnergy = 20;
        config->autoCheckEnergyCost = 1;
        config->energyReplenishCost = 3;
        config->adReplenishEnergyAmount = 6;
    }

    // Five rows: four passport fields (one forged) and the regulation.
    InspectionMainView& OpenScreen() {
        // The forged passport number is the third field, so it ends up in row 2, the row that
        // later checks look at.
        npc = AtInspection(Traveller({Field(Type::Name), Field(Type::BirthDate), Field(Type::PassportNumber, true),
                                      Field(Type::ExpirationDate)}));
        auto* view = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen());
        // The empty deleter makes this a non-owning pointer, because Regulation hands out a
        // reference that must not be freed from here.
        view->regulations = std::shared_ptr<RegulationsList>(&Regulation(true), [](RegulationsList*) {});
        view->leaderboard = &leaderboard;
        Frames(2);
        return *view;
    }
    EnergyBar& Bar(InspectionMainView& view) { return *view.sceneObject().GetComponentInChildren<EnergyBar>(true); }

    template <class T>
    T* TopAs() {
        // Gives null when a different kind of view is on top, so a test can check which popup
        // opened.
        return dynamic_cast<T*>(BaseView::Top());
    }

    std::shared_ptr<NPCData> npc;
};

}  // namespace

// The label cuts 7.9 down to 7, while the fill uses the exact value, 7.9 / 20 = 0.395. Adding 4
// gives 11.9, shown as 11.
TEST_F(EnergyViews, BarShowsTruncatedEnergyPriceAndFill) {
    GameState::saveData().energy = 7.9f;
    InspectionMainView& view = OpenScreen();
    EnergyBar& bar = Bar(view);
    EXPECT_EQ(bar.currentValue->text(), "7/20");
    EXPECT_EQ(bar.costText->text(), "5");
    EXPECT_FLOAT_EQ(bar.slider->fillAmount, 7.9f / 20.0f);
    EXPECT_TRUE(bar.useButton->interactable());
    EXPECT_TRUE(bar.checkObj->activeSelf());
    EXPECT_FALSE(bar.checkedObj->activeSelf());

    GameState::AddEnergy(4.0f);  // every energy change refreshes the bar
    EXPECT_EQ(bar.currentValue->text(), "11/20");
}

// The marks are wrong in both directions beforehand: row 0 is true but released by hand, and row 2
// is forged but still marked correct. The auto-check has to fix both the record and the toggles on
// screen, and takes 12 down to 7.
TEST_F(EnergyViews, AutoCheckSetsEveryMarkToTheTruthOnceAndShowsItsCost) {
    GameState::saveData().energy = 12.0f;
    InspectionMainView& view = OpenScreen();
    view.reportPanel->Row(0)->toggle->Release();  // a wrong mark on a true field
    Bar(view).UseEnergy();

    EXPECT_FLOAT_EQ(GameState::saveData().energy, 7.0f);
    EXPECT_TRUE(npc->documentAutoChecked);
    const auto& record = *view.Record();
    for (const auto& row : record.documentComparison) EXPECT_EQ(row->playerCheck, row->isCorrect);
    EXPECT_FALSE(view.reportPanel->Row(2)->toggle->isOn);  // the forged number's toggle follows
    EXPECT_TRUE(view.reportPanel->Row(0)->toggle->isOn);
    auto* popup = TopAs<AutoCheckResultView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->costText->text(), "5");
    EXPECT_FALSE(Bar(view).useButton->interactable());
    EXPECT_TRUE(Bar(view).checkedObj->activeSelf());
    EXPECT_FALSE(Bar(view).checkObj->activeSelf());
    EXPECT_EQ(analytics->events.back(), "Auto_Check_Used");

    popup->CloseView(false);
    // The remaining 7 energy would cover the price of 5, so it is the earlier auto-check that
    // blocks this one, not a shortage.
    Bar(view).UseEnergy();  // a second purchase for the same traveller opens the refill popup
    EXPECT_NE(TopAs<EnergyReplenishView>(), nullptr);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 7.0f);
}

TEST_F(EnergyViews, ShortOfEnergyTheRefillPopupOpensAndNothingIsSpent) {
    // Just under the price of 5. Energy must be compared without rounding up, or the check would
    // be sold for less than it costs.
    GameState::saveData().energy = 4.9f;
    InspectionMainView& view = OpenScreen();
    Bar(view).UseEnergy();
    EXPECT_NE(TopAs<EnergyReplenishView>(), nullptr);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 4.9f);
    EXPECT_FALSE(npc->documentAutoChecked);
    EXPECT_TRUE(view.Record()->documentComparison[2]->playerCheck);  // the forged field still marked correct
}

// The missing energy is 20 - 7.5 = 12.5. The price is taken from that exact amount, 12.5 x 3 =
// 37.5, shown as 38; from the rounded 12 it would be 36. The rounded 38 is also what is charged,
// 100 - 38 = 62.
TEST_F(EnergyViews, RefillPopupShowsRoundedOffersAndPremiumFillsUp) {
    GameState::saveData().energy = 7.5f;
    GameState::saveData().premiumMoney = 100;
    auto* popup = engine::Instantiate<EnergyReplenishView>(InspectionTemplates::EnergyReplenish());
    Frames();
    EXPECT_EQ(popup->currentEnergyText->text(), "7 / 20");
    EXPECT_EQ(popup->premiumEnergyText->text(), "12");  // 12.5 to the even integer
    EXPECT_EQ(popup->premiumCostText->text(), "38");    // 37.5 to the even integer
    EXPECT_EQ(popup->adEnergyText->text(), "6");
    EXPECT_FALSE(popup->timerText->text().empty());

    popup->ReplenishWithPremium();
    // Filled to the maximum, not raised by the displayed 12, which would stop at 19.5.
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 20.0f);
    EXPECT_EQ(GameState::saveData().premiumMoney, 62);
    EXPECT_FALSE(BaseView::ViewAlreadyOnStack(popup));
}

// The price is 38 as above, so 10 premium is refused, and the popup stays open to leave the other
// offer within reach.
TEST_F(EnergyViews, WithoutEnoughPremiumThePopupStaysAndNothingChanges) {
    GameState::saveData().energy = 7.5f;
    GameState::saveData().premiumMoney = 10;
    auto* popup = engine::Instantiate<EnergyReplenishView>(InspectionTemplates::EnergyReplenish());
    Frames();
    popup->ReplenishWithPremium();
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 7.5f);
    EXPECT_EQ(GameState::saveData().premiumMoney, 10);
    EXPECT_TRUE(BaseView::ViewAlreadyOnStack(popup));
}

TEST_F(EnergyViews, FreeRefillGrantsItsAmountAndCloses) {
    GameState::saveData().energy = 2.0f;
    auto* popup = engine::Instantiate<EnergyReplenishView>(InspectionTemplates::EnergyReplenish());
    Frames();
    popup->ReplenishWithAd();
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 8.0f);
    EXPECT_FALSE(BaseView::ViewAlreadyOnStack(popup));
    EXPECT_EQ(analytics->events.back(), "Energy_Replenished:Ad");
}
