/*
 * Builds the shared requirement text and writes prices and wait progress into the labels it is
 * handed. It keeps no state; ShowProgress reads the clock once, so the bar, the time left and the
 * finish-now price of one call agree.
 */
#include "game/UI/UpgradeUi.h"

#include "game/ADS/AdsController.h"
#include "game/Buildings/Building.h"
#include "game/Buildings/BuildingDefinition.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Utility/TimeUtility.h"

std::string UpgradeUi::RequirementText(int playerLevel, int neededLevel, const BuildingDefinition* neededBuilding,
                                       int neededBuildingLevel) {
    // The result is never empty: with everything met it still holds the heading and a space, so
    // its length cannot tell whether anything is missing.
    std::string text = LanguageController::GetString("cmn_required") + " ";
    if (playerLevel < neededLevel) text += LanguageController::GetStringFormat("cmn_requiredLevel", neededLevel);
    // A null neededBuilding means no building is required.
    if (neededBuilding && !Building::RequirementMet(neededBuilding, neededBuildingLevel))
        text += LanguageController::GetStringFormat("cmn_requiredBuilding",
                                                    LanguageController::GetString(neededBuilding->buildingName),
                                                    neededBuildingLevel);
    return text;
}

void UpgradeUi::ShowPrice(const engine::Ref<engine::UI::Text>& label, int cost, engine::Color canPay,
                          engine::Color cannotPay) {
    if (!label) return;
    label->SetText(std::to_string(cost));
    label->color = GameState::HaveMoney(cost) ? canPay : cannotPay;
}

void UpgradeUi::ShowProgress(const Progress& progress, int64_t start, int64_t end) {
    const int64_t now = TimeUtility::Now();
    if (progress.slider) progress.slider->fillAmount = TimeUtility::InverseLerp(start, end, now);
    if (progress.timeLeft) progress.timeLeft->SetText(TimeUtility::FormatTimeWithLetters(end - now));
    if (progress.finishNowCost)
        progress.finishNowCost->SetText(std::to_string(GameConfig::Instance().CalculateTimeSkipCost(end - now)));
    // The ad state is asked for only while the button is disabled, so this can enable it but never
    // turns it off.
    if (progress.speedUp && !progress.speedUp->interactable())
        progress.speedUp->SetInteractable(AdsController::IsRewardedLoaded());
}
