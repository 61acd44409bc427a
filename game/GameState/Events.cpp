/*
 * Drops the handlers of every signal, so that none carries over from one test to the next. A
 * signal added to Events needs its own line here, or its handlers stay subscribed.
 */
#include "GameState/Events.h"

void Events::ResetForTests() {
    OnQueueStateChanged.Clear();
    OnInspectionFinished.Clear();
    MoneyChanged.Clear();
    PremiumChanged.Clear();
    ExpChanged.Clear();
    EnergyChanged.Clear();
    BuildingLeveledUp.Clear();
    ItemRepaired.Clear();
    ItemUpgraded.Clear();
    TransportFinished.Clear();
    HiddenContrabandRevealed.Clear();
    HiddenContrabandRemoved.Clear();
    VisibleContrabandClicked.Clear();
    CargoOpenned.Clear();
    OnLevelUp.Clear();
    ContrabandSold.Clear();
    PrissonerSold.Clear();
    QuestFinished.Clear();
    QuestRewardReceived.Clear();
    NewCarrerStarted.Clear();
    CarFinishedRiding.Clear();
    GPDRConsentChanged.Clear();
}
