/*
 * Maps each listed entry reason to a fixed text; a value outside the list comes back as its number
 * in decimal digits.
 */
#include "game/NPC/EntryReasonNames.h"

std::string EntryReasonNames::Name(EntryReason reason) {
    switch (reason) {
        case EntryReason::Work: return "Work";
        case EntryReason::Tourism: return "Tourism";
        case EntryReason::Visit: return "Visit";
        case EntryReason::Trade: return "Trade";
        case EntryReason::Transit: return "Transit";
        case EntryReason::Refuge: return "Refuge";
    }
    return std::to_string(static_cast<int>(reason));
}
