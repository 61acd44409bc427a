/*
 * Describes the fixed side of a quest, while progress lives in a separate saved record that points
 * back by the inherited id. The type decides which game events count and which of the contraband,
 * tool and building parameters is consulted.
 */
#pragma once
// Quest: what a quest counts, its target and reward.
#include <string>

#include "game/Buildings/BuildingDefinition.h"
#include "game/Contraband/ContrabandType.h"
#include "game/Equipment/ItemDefinition.h"
#include "game/Quests/QuestType.h"
#include "game/Utility/ScriptableObjID.h"
#include "engine/Resources/AssetRef.h"

class Quest : public ScriptableObjID {
public:
    QuestType type = QuestType::None;
    int targetValue = 0;
    ContrabandType contrabandParam = ContrabandType::None;  // None counts every type
    // Read for UpgradeTool quests; without a tool such a quest does not advance.
    engine::AssetRef<ItemDefinition> toolParam;
    engine::AssetRef<BuildingDefinition> buildingParam;
    bool canBeDailyQuest = false;
    int reward = 0;    // money
    std::string icon;  // sprite name
    std::string description;  // text key

    template <class V>
    void Visit(V& v) {
        // Passes the inherited part through the same visitor before the quest's own fields.
        ScriptableObjID::Visit(v);
        v("type", type);
        v("targetValue", targetValue);
        v("contrabandParam", contrabandParam);
        v("toolParam", toolParam);
        v("buildingParam", buildingParam);
        v("canBeDailyQuest", canBeDailyQuest);
        v("reward", reward);
        v("icon", icon);
        v("description", description);
    }
};
