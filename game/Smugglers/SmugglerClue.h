#pragma once
// SmugglerClue: the part of a wanted smuggler's record that the poster gives away.
#include <string>

#include "game/Documents/NPCData.h"
#include "game/Smugglers/SmugglerType.h"

class SmugglerClue {
public:
    // Birth year, first name, surname, or one half of the registration or passport number
    // (the half drawn anew on every call); empty for any other kind.
    static std::string Value(SmugglerType type, const NPCData& npc);
};
