#pragma once
// QueueSpeedUpView: the popup over the HUD in which the player watches a rewarded ad to bring the
// next vehicle forward by half an interval, or pays premium currency to raise the daily limit.
// After a granted speed-up it closes itself at the next queue change (normally the spawn it
// brought forward).
#include "game/UI/BaseView.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

class QueueSpeedUpView : public BaseView {
public:
    engine::Ref<engine::UI::Text> dayText;
    engine::Ref<engine::UI::Text> queueState;
    engine::Ref<engine::UI::Text> nextText;
    engine::Ref<engine::UI::Text> checkedText;
    engine::Ref<engine::UI::Text> limitText;
    engine::Ref<engine::UI::Text> upgradeText;
    engine::Ref<engine::UI::Text> upgradeCostText;
    engine::Ref<engine::UI::Button> speedUpButton;

    // Button actions
    void SpeedUp();
    void UpgradeQueue();

    void CompleteSpeedUp();      // the rewarded ad's reward
    static void GrantSpeedUp();  // the reward's rule, without the popup
    void QueueStateChanged();
    bool AdClicked() const { return adClicked; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLimitAndCost();
    static bool SpawnCanComeSooner();  // the day's limit not reached and the queue not full

    bool adClicked = false;
    engine::Subscription queueStateChanged;
};
