#pragma once
// BuildingButton: a building's name and level on the base screen; pressing it opens that
// building's screen. The level follows the building's upgrades.
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/Building.h"
#include "game/Buildings/BuildingDefinition.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"

class BuildingButton : public engine::Component {
public:
    engine::Ref<engine::UI::Text> nameText;
    engine::Ref<engine::UI::Text> levelText;
    std::shared_ptr<BuildingDefinition> buildingDef;
    engine::Template buildingView;  // a BuildingView template
    std::shared_ptr<const SFXLibrary> sfx;
    std::shared_ptr<Building> building;  // the saved building, bound on the first frame

    void OnLevelUp(const std::shared_ptr<Building>& leveled);
    void ShowBulidingView();  // the button's press

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLevel();

    engine::Subscription leveledUp;
};
