/*
 * Assembles a wanted poster's texts by joining the saved smuggler entry with its definition and
 * the clue drawn from its traveller.
 */
#include "game/Smugglers/SmugglerPanelText.h"

#include "game/Localization/LanguageController.h"
#include "game/Smugglers/SmugglerClue.h"

SmugglerPanelText SmugglerPanelText::Build(const SmugglersList& smugglers, const SmugglerData& data) {
    const auto definition = smugglers.Get(data.definitionId);
    SmugglerPanelText text;
    text.label = LanguageController::GetStringFormat("cmn_smuggler", data.number);
    text.descriptionText = LanguageController::GetString(definition ? definition->desciption : std::string());
    // Without a prepared traveller the clue stays empty and still goes through the hint format.
    const std::string clue = data.npcData ? SmugglerClue::Value(data.type, *data.npcData) : std::string();
    text.hintText = LanguageController::GetStringFormat(definition ? definition->hint : std::string(), clue);
    return text;
}
