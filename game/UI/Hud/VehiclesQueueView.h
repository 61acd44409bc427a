#pragma once
// VehiclesQueueView: the checkpoint HUD, the bottom of the view stack for the whole game. It shows
// the game date, the waiting vehicles out of the queue's capacity, the countdown to the next
// vehicle (or why none will come) and the quest dot, and offers one of two buttons: open the gate
// for the waiting head, or start the inspection of the vehicle at the inspection point. The
// buttons become usable when the vehicles arrive (Events::CarFinishedRiding).
#include <memory>
#include <string>

#include "game/ADS/InHouseAdsList.h"
#include "game/Audio/SFXLibrary.h"
#include "game/PlayerLevelData.h"
#include "game/Quests/QuestData.h"
#include "game/UI/BaseView.h"
#include "game/Vehicles/RoadSegment.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

class VehicleQueueControler;
class VehicleSplineRider;

class VehiclesQueueView : public BaseView {
public:
    // Why the next vehicle is not counted down, if it is not.
    enum class QueueState { Counting, DailyLimit, QueueFull };
    static QueueState CurrentQueueState();  // the day's limit wins over a full queue

    std::shared_ptr<const SFXLibrary> sfx;
    engine::Ref<engine::SceneObject> timerTextObj;
    engine::Ref<engine::UI::Text> queueCounterText;
    engine::Ref<engine::UI::Text> queueTimerText;
    engine::Ref<engine::UI::Text> timerStateText;
    engine::Ref<engine::UI::Text> dateText;
    engine::Ref<engine::UI::Text> dateDayText;
    engine::Ref<engine::UI::Button> openGateBtn;
    engine::Ref<engine::UI::Button> startInspectionBtn;
    engine::Template dailysView;  // the quest board
    engine::Ref<VehicleQueueControler> queueControler;
    engine::Template inspectionViewPrefab;
    engine::Template infrastructureViewPrefab;  // the base screen
    std::shared_ptr<const PlayerLevelData> levelData;
    engine::Template levelUpViewPrefab;
    engine::Template speedUpView;  // the queue speed-up popup
    engine::Ref<engine::SceneObject> questsIndicator;
    engine::Template inHouseAdPanel;                  // the cross-promotion panel
    std::shared_ptr<const InHouseAdsList> adsList;   // its entries; none: no panel

    void BackOnTop() override;

    // Button actions
    void OpenGate();
    void StartInspection();
    void SpeedUp();
    void ShowDailysPanel();
    void ShowInfrastructureView();

    // Handlers
    void QueueStateChanged();
    void OnQuestFinished(const std::shared_ptr<QuestData>& questData);
    void CarFinishedRiding(VehicleSplineRider* rider, RoadSegment segment);

    void TryShowLevelUpPanel();
    void CheckQuestInidcator();
    void UpdateCountdown();  // the per-frame timer line

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowDate();
    void ShowButtonForInspection();  // the gate button without an inspected traveller, else the inspect one
    static bool HasCurrentTraveller();
    static bool HeadWaitsAtGate();
    static void Open(const engine::Template& view, const char* what);

    engine::Subscription queueStateChanged;
    engine::Subscription questFinished;
    engine::Subscription carFinishedRiding;
};
