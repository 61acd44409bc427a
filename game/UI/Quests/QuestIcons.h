#pragma once
// QuestIcons: the pictures of the quest board and the level screens, drawn at first use from the
// names the content uses (the game ships no image files): quest badges ("quest_*") and the level
// badges ("level_*"). The currencies are the HUD's own pictures (GameIcons).
#include <memory>
#include <string>

#include "engine/UI/Sprite.h"

class QuestIcons {
public:
    // The same sprite for the same name within a run; null for an empty name.
    static std::shared_ptr<const engine::UI::Sprite> Get(const std::string& name);
};
