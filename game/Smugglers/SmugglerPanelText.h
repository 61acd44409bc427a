#pragma once
// SmugglerPanelText: the three texts of one wanted poster, as the poster widget shows them.
#include <string>

#include "game/Smugglers/SmugglerData.h"
#include "game/Smugglers/SmugglersList.h"

struct SmugglerPanelText {
    std::string label;            // "cmn_smuggler" with the running number
    std::string descriptionText;  // the definition's description
    std::string hintText;         // the definition's hint with the clue value

    // Looks the definition up by id; a missing one leaves its texts to the empty-key placeholder.
    static SmugglerPanelText Build(const SmugglersList& smugglers, const SmugglerData& data);
};
