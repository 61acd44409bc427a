/*
 * Loads the career assets in the order of Names. One that fails to load takes no slot, so later
 * careers move up an index.
 */
#include "game/Quests/CareerOrder.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"

std::vector<std::shared_ptr<const CareerQuests>> CareerOrder::Load() {
    std::vector<std::shared_ptr<const CareerQuests>> careers;
    for (const char* name : Names) {
        if (auto career = engine::Resources::Load<CareerQuests>(name)) careers.push_back(career);
        else engine::Log::Error(std::string("QUESTS: no career ") + name + " in the content");
    }
    return careers;
}
