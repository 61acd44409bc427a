#include "game/UI/Hud/QueueSpeedUpView.h"

#include "game/ADS/AdsController.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"
#include "engine/Scene/Ref.h"

namespace {

void SetText(const engine::Ref<engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void QueueSpeedUpView::Awake() {
    BaseView::Awake();
    queueStateChanged = Events::OnQueueStateChanged.Subscribe([this] { QueueStateChanged(); });
}

void QueueSpeedUpView::OnDestroy() { queueStateChanged.Reset(); }

void QueueSpeedUpView::Start() {
    const SaveData& save = GameState::saveData();
    SetText(dayText, LanguageController::GetStringFormat("cmn_dayPlayed", save.daysPlayed + 1));
    QueueStateChanged();
    SetText(checkedText, LanguageController::GetStringFormat("Main_checked", save.dailyCheckedCount));
    SetText(upgradeText, LanguageController::GetStringFormat("Main_upgradeQueue", GameConfig::Instance().queueUpgradeAmount));
    ShowLimitAndCost();
    if (speedUpButton) speedUpButton->SetInteractable(AdsController::IsRewardedLoaded());
}

void QueueSpeedUpView::Update() {
    switch (VehiclesQueueView::CurrentQueueState()) {
        case VehiclesQueueView::QueueState::DailyLimit:
            SetText(nextText, LanguageController::GetString("Main_DailyLimit"));
            break;
        case VehiclesQueueView::QueueState::QueueFull:
            SetText(nextText, LanguageController::GetString("Main_QueueFull"));
            break;
        case VehiclesQueueView::QueueState::Counting: {
            const int64_t left = GameState::saveData().nextVehicleTimestamp - TimeUtility::Now();
            SetText(nextText, LanguageController::GetString("Main_NextCar") + " " +
                                  TimeUtility::FormatTimeWithLetters(left));
            break;
        }
    }
    // While spawning is blocked the timer re-arms every frame, so a speed-up would be worthless.
    if (speedUpButton) speedUpButton->SetInteractable(SpawnCanComeSooner() && AdsController::IsRewardedLoaded());
}

bool QueueSpeedUpView::SpawnCanComeSooner() {
    return VehiclesQueueView::CurrentQueueState() == VehiclesQueueView::QueueState::Counting;
}

void QueueSpeedUpView::QueueStateChanged() {
    SetText(queueState, LanguageController::GetString("Main_QueueState") + "   <color=#f7d213>" +
                            std::to_string(GameState::saveData().npcQueue.size()) + "/" +
                            std::to_string(GameState::QueueMaxCapacity()) + "</color>");
    if (adClicked) CloseView(false);
}

void QueueSpeedUpView::SpeedUp() {
    if (!AdsController::IsRewardedLoaded()) return;
    engine::Ref<QueueSpeedUpView> self = this;
    // The reward is the player's even when the popup is gone by the time it arrives.
    AdsController::ShowRewardedAd(
        [self] {
            if (self) self->CompleteSpeedUp();
            else GrantSpeedUp();
        },
        nullptr);
}

void QueueSpeedUpView::GrantSpeedUp() {
    GameState::saveData().nextVehicleTimestamp -= TimeUtility::ToTimestamp(0.5f * GameConfig::Instance().NextSpawnInterval());
    EventAnalytics::QueueSpeedUp();
}

void QueueSpeedUpView::CompleteSpeedUp() {
    GrantSpeedUp();
    if (speedUpButton) speedUpButton->SetInteractable(AdsController::IsRewardedLoaded());
    adClicked = true;
}

void QueueSpeedUpView::UpgradeQueue() {
    if (!GameState::RemovePremium(GameConfig::Instance().GetQueueUpgradeCost())) return;
    GameState::saveData().queueUpgradeBoughtCount += 1;
    EventAnalytics::QueueUpgraded();
    ShowLimitAndCost();
}

void QueueSpeedUpView::ShowLimitAndCost() {
    SetText(limitText, LanguageController::GetStringFormat("Main_limit", GameState::QueueDailyLimit()));
    SetText(upgradeCostText,
            LanguageController::GetStringFormat("Main_upgradeCost", GameConfig::Instance().GetQueueUpgradeCost()));
}
