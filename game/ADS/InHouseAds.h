#pragma once
// InHouseAds: which promotion the HUD shows at its start. The entries are shown in a shuffled
// cycle kept in SaveData::inHouseAdsIndeces (next first), so it continues across runs; a used-up
// cycle is shuffled anew in the same start. Saved indices that no longer name an entry (a
// shorter list in an update) are skipped.
#include "game/ADS/InHouseAdsList.h"

class InHouseAds {
public:
    static bool ShowsThisRun();  // the one test of "after the tutorial"
    // At the HUD's start: nothing during the tutorial; else the next entry, when shown at all.
    static const InHouseAdData* OnHudStart(const InHouseAdsList& list);
    static int NextEntry(const InHouseAdsList& list);  // takes it from the saved cycle; -1 for none
};
