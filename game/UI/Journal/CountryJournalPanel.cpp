/*
 * Copies one country's data into the page's texts and images. Fill can run again after countryData
 * changes, since each stamp place is switched on or off anew; without data the page stays as it
 * is.
 */
#include "game/UI/Journal/CountryJournalPanel.h"

#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentSprites.h"
#include "game/UI/Icons/GameIcons.h"

namespace {

// Widgets are optional: an unset label is skipped, and SetSprite does the same for images.
void SetText(const engine::Ref<engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetSprite(const engine::Ref<engine::UI::Image>& image, std::shared_ptr<const engine::UI::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}

}  // namespace

void CountryJournalPanel::Fill() {
    if (!countryData) return;
    SetText(nameText, countryData->countryName);
    SetText(description, LanguageController::GetString(countryData->description));
    SetSprite(mapImage, GameIcons::Get(countryData->mapSprite));
    SetSprite(papateryImage, DocumentSprites::Get(countryData->papaterySprite));
    SetSprite(flagImage, GameIcons::Get(countryData->flagSprite));
    SetText(infoText, LanguageController::GetString(countryData->info));
    // A country with fewer stamps than the page has places shows the ones it has.
    for (size_t i = 0; i < stamps.size(); ++i) {
        if (!stamps[i]) continue;
        // With 4 places and 2 stamps, places 0 and 1 are shown and 2 and 3 hidden. Stamps beyond
        // the last place are not shown.
        const bool has = i < countryData->stamps.size();
        stamps[i]->sceneObject().SetActive(has);
        if (has) stamps[i]->sprite = DocumentSprites::Get(countryData->stamps[i]);
    }
}
