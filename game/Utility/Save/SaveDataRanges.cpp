/*
 * Holds the counts and times of a save to fixed limits. Check names each field and passes it to a
 * RangeCheck, which leaves a value within its limits alone; any other value is reported with its
 * path and set to zero. Reports are added to the caller's list, which is not cleared first.
 */
#include "game/Utility/Save/SaveDataRanges.h"

#include <string>

namespace {

// Keeps a reference to the problem list, so the list has to outlive it.
class RangeCheck {
public:
    explicit RangeCheck(engine::JsonProblems& problems) : problems(problems) {}

    // The zero is written as int64_t because Within deduces a single T from the value and both
    // limits; a plain 0 would be an int and fail to compile.
    void Ticks(const std::string& path, int64_t& value) { Within(path, value, int64_t{0}, SaveDataRanges::MaxTicks, "a time"); }
    void Count(const std::string& path, int& value) { Within(path, value, 0, SaveDataRanges::MaxCount, "a count"); }

private:
    template <class T>
    void Within(const std::string& path, T& value, T low, T high, const char* what) {
        // Both limits belong to the range.
        if (value >= low && value <= high) return;
        // The report is built before the reset because it quotes the bad value: a daysPlayed of -3
        // is reported as "found -3" and then becomes 0.
        problems.push_back(engine::JsonProblem{path, std::string("expected ") + what + " from " + std::to_string(low) +
                                                         " to " + std::to_string(high) + ", found " +
                                                         std::to_string(value)});
        value = T{};
    }

    engine::JsonProblems& problems;
};

}  // namespace

void SaveDataRanges::Check(SaveData& save, engine::JsonProblems& problems) {
    RangeCheck check(problems);
    check.Count("daysPlayed", save.daysPlayed);
    check.Ticks("nextVehicleTimestamp", save.nextVehicleTimestamp);
    check.Count("dailySpawnedCount", save.dailySpawnedCount);
    check.Count("dailyCheckedCount", save.dailyCheckedCount);
    check.Ticks("prevEnergyTickTime", save.prevEnergyTickTime);
    check.Count("finishedInspectionsCount", save.finishedInspectionsCount);
    check.Ticks("transportStartTimestamp", save.transportStartTimestamp);
    check.Ticks("transportEndTimestamp", save.transportEndTimestamp);
    for (size_t i = 0; i < save.buildings.size(); ++i) {
        // Skipped entries still count in i, so the path gives the real position: with entry 0
        // null, the next one is still "buildings[1].".
        if (!save.buildings[i]) continue;
        std::string path = "buildings[" + std::to_string(i) + "].";
        check.Ticks(path + "upgradeStartTimestamp", save.buildings[i]->upgradeStartTimestamp);
        check.Ticks(path + "upgradeEndTimestamp", save.buildings[i]->upgradeEndTimestamp);
    }
    for (size_t i = 0; i < save.equipment.size(); ++i) {
        if (!save.equipment[i]) continue;
        std::string path = "equipment[" + std::to_string(i) + "].";
        check.Ticks(path + "repairStartTimestamp", save.equipment[i]->repairStartTimestamp);
        check.Ticks(path + "repairEndTimestamp", save.equipment[i]->repairEndTimestamp);
    }
    check.Count("allSmugglersCount", save.allSmugglersCount);
    check.Ticks("lastRegulationChange", save.lastRegulationChange);
    check.Ticks("nextCurrencyAdTimestamp", save.nextCurrencyAdTimestamp);
    check.Count("queueUpgradeBoughtCount", save.queueUpgradeBoughtCount);
}
