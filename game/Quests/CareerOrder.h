#pragma once
// CareerOrder: the careers in the order they are played, by asset name (content/quests). The
// saved currentCareerIndex counts along this list, so careers are only ever added at its end.
#include <array>
#include <memory>
#include <vector>

#include "game/Quests/CareerQuests.h"

class CareerOrder {
public:
    static constexpr std::array<const char*, 3> Names = {"CareerRookie", "CareerOfficer", "CareerChief"};

    // The loaded careers in that order; a missing one is left out with an error line.
    static std::vector<std::shared_ptr<const CareerQuests>> Load();
};
