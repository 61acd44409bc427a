/*
 * Writes the auto-check's energy cost as digits into costText.
 */
#include "game/UI/Inspection/AutoCheckResultView.h"

#include <string>

void AutoCheckResultView::Init(int energyCost) {
    if (costText) costText->SetText(std::to_string(energyCost));
}
