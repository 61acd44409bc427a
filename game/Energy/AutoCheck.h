#pragma once
// AutoCheck: the energy purchase that sets every checklist mark of the current traveller to the
// truth. One purchase per traveller (NPCData::documentAutoChecked, saved); it decides nothing.
#include "game/Documents/NPCData.h"
#include "game/Screening/ReportChecklist.h"

class AutoCheck {
public:
    struct Outcome {
        bool used = false;  // false: nothing spent, the refill screen should open
        int cost = 0;       // energy, whether spent or not
    };

    static int Cost(int rowCount);  // autoCheckEnergyCost per checklist row
    static bool IsAvailable(const NPCData& npc) { return !npc.documentAutoChecked; }
    // Spends the energy, corrects every mark, marks the traveller and reports the use. Nothing
    // changes when the traveller was already checked or energy is short.
    static Outcome Use(NPCData& npc, ReportChecklist& checklist);
};
