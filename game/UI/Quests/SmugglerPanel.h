#pragma once
// SmugglerPanel: one wanted poster of the quest board.
#include <memory>

#include "game/Smugglers/SmugglerData.h"
#include "game/Smugglers/SmugglersList.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class SmugglerPanel : public engine::Component {
public:
    std::shared_ptr<const SmugglersList> smugglers;
    engine::Ref<engine::UI::Text> label;
    engine::Ref<engine::UI::Text> descriptionText;
    engine::Ref<engine::UI::Text> hintText;

    void Init(const SmugglerData& data);  // the half of a number shown is drawn anew each time
};
