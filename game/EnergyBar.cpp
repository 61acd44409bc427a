#include "EnergyBar.h"

#include <string>

#include "Audio/AudioSystem.h"
#include "Energy/AutoCheck.h"
#include "Energy/EnergyMeter.h"
#include "GameState/Events.h"
#include "GameState/GameState.h"
#include "UI/Inspection/AutoCheckResultView.h"
#include "UI/Inspection/ReportPanel.h"
#include "engine/Core/Log.h"

void EnergyBar::Awake() {
    engine::Ref<EnergyBar> self = this;
    energyChanged = Events::EnergyChanged.Subscribe([self] {
        if (self) self->RefreshUI();
    });
}

void EnergyBar::Start() { RefreshUI(); }

int EnergyBar::Cost() const { return AutoCheck::Cost(reportPanel ? reportPanel->GetFieldsCount() : 0); }

void EnergyBar::RefreshUI() {
    if (costText) costText->SetText(std::to_string(Cost()));
    if (currentValue) currentValue->SetText(EnergyMeter::BarText());
    if (slider) slider->fillAmount = EnergyMeter::FillAmount();
    const auto& entry = GameState::saveData().inspectedNpc;
    if (!entry || !entry->npcData) return;
    const bool available = AutoCheck::IsAvailable(*entry->npcData);
    if (checkObj) checkObj->SetActive(available);
    if (useButton) useButton->SetInteractable(available);
    if (checkedObj) checkedObj->SetActive(!available);
}

void EnergyBar::UseEnergy() {
    if (sfx) AudioSystem::PlayClip(sfx->energyUsed);
    const auto& entry = GameState::saveData().inspectedNpc;
    if (!entry || !entry->npcData || !reportPanel) {
        engine::Log::Warning("ENERGY: no inspection to auto-check");
        return;
    }
    const AutoCheck::Outcome outcome = AutoCheck::Use(*entry->npcData, reportPanel->Checklist());
    if (!outcome.used) {
        OpenReplenishPanel();
        return;
    }
    reportPanel->RefreshRows();
    RefreshUI();
    if (checkResultViewPrefab.IsValid()) {
        if (auto* view = engine::Instantiate<AutoCheckResultView>(checkResultViewPrefab)) view->Init(outcome.cost);
    }
}

void EnergyBar::OpenReplenishPanel() {
    if (replenishViewPrefab.IsValid()) engine::Instantiate(replenishViewPrefab);
}
