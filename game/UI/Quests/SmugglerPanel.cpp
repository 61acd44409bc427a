/*
 * Fills a wanted poster with the texts SmugglerPanelText builds from the smugglers list and one
 * saved record; without the list the labels stay untouched.
 */
#include "game/UI/Quests/SmugglerPanel.h"

#include "game/Smugglers/SmugglerPanelText.h"

void SmugglerPanel::Init(const SmugglerData& data) {
    if (!smugglers) return;
    const SmugglerPanelText text = SmugglerPanelText::Build(*smugglers, data);
    if (label) label->SetText(text.label);
    if (descriptionText) descriptionText->SetText(text.descriptionText);
    if (hintText) hintText->SetText(text.hintText);
}
