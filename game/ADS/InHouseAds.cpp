#include "game/ADS/InHouseAds.h"

#include <string>

#include "game/GameState/GameState.h"
#include "game/Utility/Utility.h"
#include "engine/Core/Log.h"

namespace {

void RefillWhenEmpty(std::vector<int>& cycle, int count) {
    if (cycle.empty()) cycle = Utility::GetRandomIndices(count);  // a copy of the shared list
}

void SkipStale(std::vector<int>& cycle, int count) {
    while (!cycle.empty() && (cycle.front() < 0 || cycle.front() >= count)) {
        engine::Log::Warning("ADS: skipped promotion entry " + std::to_string(cycle.front()) + " of the saved order; " +
                             std::to_string(count) + " entries exist");
        cycle.erase(cycle.begin());
    }
}

}  // namespace

// Every start after the tutorial shows the next entry; none while it runs.
bool InHouseAds::ShowsThisRun() {
    return GameState::tutorialFinished();
}

int InHouseAds::NextEntry(const InHouseAdsList& list) {
    std::vector<int>& cycle = GameState::saveData().inHouseAdsIndeces;
    const int count = static_cast<int>(list.ads.size());
    RefillWhenEmpty(cycle, count);
    if (!list.show) return -1;
    SkipStale(cycle, count);
    RefillWhenEmpty(cycle, count);  // only stale ones were left
    if (cycle.empty()) return -1;
    const int next = cycle.front();
    cycle.erase(cycle.begin());
    return next;
}

const InHouseAdData* InHouseAds::OnHudStart(const InHouseAdsList& list) {
    if (!ShowsThisRun()) return nullptr;
    const int next = NextEntry(list);
    return next < 0 ? nullptr : &list.ads[static_cast<size_t>(next)];
}
