#pragma once
// UpgradeUi: the pieces the building and tool screens share: the line of unmet upgrade
// requirements, a price coloured by whether the player can pay it, and the progress of a
// running wait (upgrade or repair) with its finish-now price.
#include <cstdint>
#include <string>

#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class BuildingDefinition;

class UpgradeUi {
public:
    // "cmn_required", a space, then the player-level line and the building line, each only when unmet.
    static std::string RequirementText(int playerLevel, int neededLevel, const BuildingDefinition* neededBuilding,
                                       int neededBuildingLevel);
    // The price in white when the money covers it, else in red.
    static void ShowPrice(const engine::Ref<engine::UI::Text>& label, int cost, engine::Color canPay,
                          engine::Color cannotPay);

    struct Progress {
        engine::Ref<engine::UI::Image> slider;   // filled by the elapsed part
        engine::Ref<engine::UI::Text> timeLeft;
        engine::Ref<engine::UI::Text> finishNowCost;
        engine::Ref<engine::UI::Button> speedUp;  // comes back once another ad is ready
    };
    // One frame of a wait between two tick stamps.
    static void ShowProgress(const Progress& progress, int64_t start, int64_t end);
};
