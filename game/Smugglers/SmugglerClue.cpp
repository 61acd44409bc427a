/*
 * Picks the clue text for a wanted smuggler out of the traveller's record, cutting names and
 * numbers at their separator with Half.
 */
#include "game/Smugglers/SmugglerClue.h"

#include "engine/Core/Random.h"

namespace {

// The part before or after the first separator; the whole text lies before a missing one.
std::string Half(const std::string& text, char separator, bool after) {
    // Only the first separator counts: "Ann Mary Lee" gives "Ann" before it and "Mary Lee" after
    // it.
    const size_t at = text.find(separator);
    if (at == std::string::npos) return after ? std::string() : text;
    return after ? text.substr(at + 1) : text.substr(0, at);
}

}  // namespace

std::string SmugglerClue::Value(SmugglerType type, const NPCData& npc) {
    switch (type) {
        case SmugglerType::Age: return std::to_string(npc.birthDate.years);
        case SmugglerType::Name: return Half(npc.name, ' ', false);
        case SmugglerType::Surname: return Half(npc.name, ' ', true);
        case SmugglerType::PartialRegistrationNumber:
            // A draw above 0.5 takes the part after the space, otherwise the part before it.
            return Half(npc.vehicleRegistrationNumber, ' ', engine::Random::Value() > 0.5f);
        case SmugglerType::PartialPassportNumber: return Half(npc.passportNumber, '-', engine::Random::Value() > 0.5f);
        default: return {};
    }
}
