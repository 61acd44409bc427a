/*
 * Ties one row's toggle and images to the mark in its shared comparison. A tap or SetCorrect
 * writes the mark first, and UpdateImage then redraws from it, so the record and the picture
 * agree.
 */
#include "game/UI/Inspection/ReportPanelField.h"

#include <string>
#include <utility>

#include "game/Audio/AudioSystem.h"
#include "game/Localization/LanguageController.h"

void ReportPanelField::Awake() {
    if (!toggle) return;
    // The handler holds a Ref and tests it, so a change event arriving after the row is gone does
    // nothing.
    engine::Ref<ReportPanelField> self = this;
    toggled = toggle->onValueChanged.Subscribe([self](bool state) {
        if (self) self->ToggleClicked(state);
    });
}

void ReportPanelField::Init(int index, std::shared_ptr<FieldComparison> row) {
    comparison = std::move(row);
    if (indexText) indexText->SetText(std::to_string(index + 1));
    if (labelText) labelText->SetText(LanguageController::GetString(comparison ? comparison->fieldName : std::string()));
    // The index starts at 0 while the printed number starts at 1, so index 0 prints 1 and takes
    // the odd background.
    if (bg) bg->sprite = index % 2 == 0 ? oddBg : evenBg;
    UpdateImage();
}

void ReportPanelField::ToggleClicked(bool state) {
    if (comparison) comparison->playerCheck = state;
    UpdateImage();
    if (sfx) AudioSystem::PlayClip(sfx->raportCheckClick);
}

void ReportPanelField::SetCorrect() {
    if (comparison) comparison->playerCheck = comparison->isCorrect;
    UpdateImage();
}

void ReportPanelField::UpdateImage() {
    // A row without a comparison shows the off state.
    const bool on = comparison && comparison->playerCheck;
    if (toggle) toggle->SetState(on);  // no change event: only the player's tap raises one
    if (onStateImage) onStateImage->SetActive(on);
    if (offStateImage) offStateImage->SetActive(!on);
}
