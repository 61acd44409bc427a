#include "game/UI/Journal/RegulationsPanel.h"

#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Utility/TimeUtility.h"

namespace {

void SetText(const engine::Ref<engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

int64_t TimeLeft() {
    // A change at 1000 with a duration of 500 leaves 300 at time 1200; zero or less means the
    // regulation has run out.
    return GameState::saveData().lastRegulationChange + RegulationsList::RegulationDuration - TimeUtility::Now();
}

}  // namespace

void RegulationsPanel::Start() {
    ShowRegulation();
    ShowCountdown();
}

void RegulationsPanel::Update() {
    if (TimeLeft() <= 0) ShowRegulation();  // draws the next regulation
    // Comes after ShowRegulation so the countdown uses the state that call left behind.
    ShowCountdown();
}

void RegulationsPanel::ShowRegulation() {
    const auto current = regs ? regs->GetCurrent() : nullptr;
    inForce = current != nullptr;
    SetText(title, current ? LanguageController::GetString(current->title) : std::string());
    SetText(description, current ? LanguageController::GetString(current->description) : std::string());
}

void RegulationsPanel::ShowCountdown() {
    SetText(time, inForce ? LanguageController::GetStringFormat("daily_timer", TimeUtility::FormatTimeWithLetters(TimeLeft()))
                          : std::string());
    if (timeCaption && timeCaption->activeSelf() != inForce) timeCaption->SetActive(inForce);
}
