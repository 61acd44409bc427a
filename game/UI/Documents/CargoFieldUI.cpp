/*
 * Fills one cargo row from the type found by the line's id; without a list or a match the icon is
 * cleared, while the count is still shown.
 */
#include "game/UI/Documents/CargoFieldUI.h"

#include <string>

#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentSprites.h"

void CargoFieldUI::Init(const CargoData& cargo, int count) {
    std::shared_ptr<CargoType> type = list ? list->Find(cargo.typeId) : nullptr;
    if (icon) icon->sprite = type ? DocumentSprites::Get(type->icon) : nullptr;
    if (label) label->SetText(LanguageController::GetString(type ? type->cargoName : std::string()));
    if (amount) amount->SetText(std::to_string(count));
}
