#include "game/UI/Hud/VehiclesQueueView.h"

#include <algorithm>

#include "game/UI/Promotion/InHouseAdPanel.h"
#include "game/Audio/AudioSystem.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Utility/Date.h"
#include "game/Utility/TimeUtility.h"
#include "game/VehicleQueueControler.h"
#include "game/Vehicles/VehicleObject.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "engine/Core/Log.h"

namespace {

void SetText(const engine::Ref<engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::UI::Button>& button, bool shown) {
    if (button) SetShown(&button->sceneObject(), shown);
}

void SetInteractable(const engine::Ref<engine::UI::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

VehiclesQueueView::QueueState VehiclesQueueView::CurrentQueueState() {
    const SaveData& save = GameState::saveData();
    if (save.dailySpawnedCount >= GameState::QueueDailyLimit()) return QueueState::DailyLimit;
    // At or past the capacity: the tutorial adds its travellers beyond it.
    if (static_cast<int>(save.npcQueue.size()) >= GameState::QueueMaxCapacity()) return QueueState::QueueFull;
    return QueueState::Counting;
}

// --- Frame hooks ------------------------------------------------------------------------------

void VehiclesQueueView::Awake() {
    BaseView::Awake();
    queueStateChanged = Events::OnQueueStateChanged.Subscribe([this] { QueueStateChanged(); });
    questFinished = Events::QuestFinished.Subscribe(
        [this](const std::shared_ptr<QuestData>& quest) { OnQuestFinished(quest); });
    carFinishedRiding = Events::CarFinishedRiding.Subscribe(
        [this](VehicleSplineRider* rider, RoadSegment segment) { CarFinishedRiding(rider, segment); });
    SetInteractable(openGateBtn, false);
}

void VehiclesQueueView::Start() {
    ShowDate();
    QueueStateChanged();
    CheckQuestInidcator();
    TryShowLevelUpPanel();
    if (adsList) InHouseAdPanel::ShowAtHudStart(*adsList, inHouseAdPanel);
    ShowButtonForInspection();
}

void VehiclesQueueView::Update() { UpdateCountdown(); }

void VehiclesQueueView::OnDestroy() {
    queueStateChanged.Reset();
    questFinished.Reset();
    carFinishedRiding.Reset();
}

void VehiclesQueueView::BackOnTop() {
    TryShowLevelUpPanel();
    CheckQuestInidcator();
    ShowButtonForInspection();
    SetInteractable(openGateBtn, HeadWaitsAtGate());
}

// --- What the HUD shows -----------------------------------------------------------------------

void VehiclesQueueView::ShowDate() {
    const Date today = Date::Now();
    const std::string month = LanguageController::GetString("mon_" + std::to_string(today.months));
    SetText(dateText, std::to_string(today.years) + "\n" + month);
    SetText(dateDayText, std::to_string(today.days));
}

void VehiclesQueueView::UpdateCountdown() {
    const QueueState state = CurrentQueueState();
    const bool counting = state == QueueState::Counting;
    if (timerStateText) SetShown(&timerStateText->sceneObject(), !counting);
    SetShown(timerTextObj.get(), counting);
    if (counting) {
        const int64_t left = GameState::saveData().nextVehicleTimestamp - TimeUtility::Now();
        SetText(queueTimerText, TimeUtility::FormatTimeWithLetters(TimeUtility::ToSeconds(left)));
    } else {
        SetText(timerStateText, LanguageController::GetString(state == QueueState::DailyLimit ? "Main_DailyLimit"
                                                                                              : "Main_QueueFull"));
    }
}

void VehiclesQueueView::QueueStateChanged() {
    SetText(queueCounterText, std::to_string(GameState::saveData().npcQueue.size()) + "/" +
                                  std::to_string(GameState::QueueMaxCapacity()));
}

void VehiclesQueueView::OnQuestFinished(const std::shared_ptr<QuestData>& /*questData*/) {
    SetShown(questsIndicator.get(), true);
}

void VehiclesQueueView::CheckQuestInidcator() {
    const auto& quests = GameState::saveData().questData;
    const bool rewardWaiting = std::any_of(quests.begin(), quests.end(), [](const std::shared_ptr<QuestData>& quest) {
        return quest && quest->isFinished && !quest->rewardCollected;
    });
    SetShown(questsIndicator.get(), rewardWaiting);
}

void VehiclesQueueView::TryShowLevelUpPanel() {
    // Asked at every return to the HUD: without a level-up screen there is nothing to say.
    if (!levelUpViewPrefab.IsValid() || !levelData || levelData->GetNextUnclaimedRewardIndex() == -1) return;
    engine::Instantiate(levelUpViewPrefab);
}

void VehiclesQueueView::ShowButtonForInspection() {
    const bool inspecting = HasCurrentTraveller();
    SetShown(openGateBtn, !inspecting);
    SetShown(startInspectionBtn, inspecting);
}

bool VehiclesQueueView::HasCurrentTraveller() {
    const auto& inspected = GameState::saveData().inspectedNpc;
    return inspected && inspected->isInit;
}

bool VehiclesQueueView::HeadWaitsAtGate() {
    const auto& queue = GameState::saveData().npcQueue;
    if (queue.empty() || !queue.front()) return false;
    VehicleObject* vehicle = queue.front()->vehicleInstance.get();
    VehicleSplineRider* rider = vehicle ? vehicle->splineRider.get() : nullptr;
    return !(rider && rider->driving());
}

// --- Arrivals ---------------------------------------------------------------------------------

// Only the head and the inspected vehicle drive these two roads, so any arrival counts.
void VehiclesQueueView::CarFinishedRiding(VehicleSplineRider* /*rider*/, RoadSegment segment) {
    if (segment == RoadSegment::Driveway) SetInteractable(startInspectionBtn, true);
    if (segment == RoadSegment::Start) SetInteractable(openGateBtn, true);
}

// --- Button actions ---------------------------------------------------------------------------

void VehiclesQueueView::OpenGate() {
    if (GameState::saveData().npcQueue.empty()) return;
    if (!queueControler) {
        engine::Log::Warning("HUD: no vehicle queue set; the gate stays shut");
        return;
    }
    queueControler->MoveCarToInspection();
    SetShown(openGateBtn, false);
    SetShown(startInspectionBtn, true);
    SetInteractable(startInspectionBtn, false);
    if (sfx) AudioSystem::PlayClip(sfx->gateOpen);
}

void VehiclesQueueView::StartInspection() {
    if (HasCurrentTraveller()) Open(inspectionViewPrefab, "inspection");
}

void VehiclesQueueView::SpeedUp() { Open(speedUpView, "speed-up"); }

void VehiclesQueueView::ShowDailysPanel() { Open(dailysView, "quest board"); }

void VehiclesQueueView::ShowInfrastructureView() { Open(infrastructureViewPrefab, "base"); }

void VehiclesQueueView::Open(const engine::Template& view, const char* what) {
    if (!view.IsValid()) {
        engine::Log::Warning(std::string("HUD: no ") + what + " screen to open");
        return;
    }
    engine::Instantiate(view);
}
