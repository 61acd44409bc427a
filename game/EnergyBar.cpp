/*
 * Shows the energy, the price of the automatic check and whether it is still available, and runs
 * the purchase when the button is used. Awake subscribes to energy changes, and each one redraws
 * the bar through RefreshUI. Init must supply the traveller before the check can be bought.
 */
#include "game/EnergyBar.h"

#include <string>

#include "game/Audio/AudioSystem.h"
#include "game/Energy/AutoCheck.h"
#include "game/Energy/EnergyMeter.h"
#include "game/GameState/Events.h"
#include "game/UI/Inspection/AutoCheckResultView.h"
#include "game/UI/Inspection/ReportPanel.h"
#include "engine/Core/Log.h"

void EnergyBar::Awake() {
    // The callback holds a Ref and tests it before use, instead of relying on a raw this.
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
    // Without a traveller the cost and energy are still drawn, but the check widgets keep their
    // previous state.
    if (!traveller.npc) return;
    const bool available = AutoCheck::IsAvailable(*traveller.npc);
    if (checkObj) checkObj->SetActive(available);
    if (useButton) useButton->SetInteractable(available);
    if (checkedObj) checkedObj->SetActive(!available);
}

void EnergyBar::UseEnergy() {
    // Plays on every press, before it is known whether the purchase succeeds.
    if (sfx) AudioSystem::PlayClip(sfx->energyUsed);
    if (!traveller.npc || !reportPanel) {
        engine::Log::Warning("ENERGY: no inspection to auto-check");
        return;
    }
    const AutoCheck::Outcome outcome = AutoCheck::Use(*traveller.npc, reportPanel->Checklist());
    if (!outcome.used) {
        OpenReplenishPanel();
        return;
    }
    reportPanel->RefreshRows();
    // AutoCheck::Use marks the traveller only after taking the energy, so a redraw during the
    // withdrawal would still show the check as available; this one shows it as used.
    RefreshUI();
    if (checkResultViewPrefab.IsValid()) {
        if (auto* view = engine::Instantiate<AutoCheckResultView>(checkResultViewPrefab)) view->Init(outcome.cost);
    }
}

void EnergyBar::OpenReplenishPanel() {
    if (replenishViewPrefab.IsValid()) engine::Instantiate(replenishViewPrefab);
}
