#pragma once
// PlayerLevelData: the player level table. The level is not saved: it follows from the saved
// experience and the cumulative thresholds below; rewards are paid one row at a time.
#include <string>
#include <utility>
#include <vector>

#include "engine/Resources/ScriptableObject.h"

struct LevelData {
    int expNeeded = 0;      // cumulative experience at which this row's level ends
    int moneyReward = 0;    // paid on passing expNeeded
    int premiumReward = 0;
    std::string levelImage; // picture of the level panel

    template <class V>
    void Visit(V& v) {
        v("expNeeded", expNeeded);
        v("moneyReward", moneyReward);
        v("premiumReward", premiumReward);
        v("levelImage", levelImage);
    }
};

class PlayerLevelData : public engine::ScriptableObject {
public:
    std::vector<LevelData> levelData;  // ascending expNeeded; row r is level r + 1

    int MaxLevel() const;                  // number of rows
    int GetPlayerLevelIndex() const;       // -1 for an empty table; stays at the last row at the top
    int GetPlayerLevel() const;            // index + 1, the level shown and required by upgrades
    LevelData GetLevelData() const;        // the row of the current level (empty record for no rows)
    int GetNextUnclaimedRewardIndex() const;  // the row whose reward is due, or -1
    std::pair<int, int> GetExpProgressForCurrentLevel() const;  // (current, needed) within the level

    // The same rules for given counters.
    int LevelIndexFor(int experience) const;
    int NextUnclaimedRewardIndexFor(int experience, int nextLevelRewardIndex) const;
    std::pair<int, int> ExpProgressFor(int experience) const;

    template <class V>
    void Visit(V& v) {
        v("levelData", levelData);
    }
};
