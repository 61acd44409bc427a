#pragma once
// EntryReasonNames: the enum names that documents carry and that serve as text keys.
#include <string>

#include "game/Documents/EntryReason.h"

class EntryReasonNames {
public:
    static std::string Name(EntryReason reason);  // "Work", "Trade", ...
};
