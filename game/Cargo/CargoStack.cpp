/*
 * Fits a stack of cargo objects to one cargo line. Init hands each shown object its contraband
 * flag and record, then gives its placements a camera and a name, and finally hides the surplus
 * objects. Names are built from positions in the hierarchy, so the same template and line index
 * give the same names wherever the stack is built.
 */
#include "game/Cargo/CargoStack.h"

#include <algorithm>
#include <vector>

#include "game/Cargo/CargoObject.h"
#include "game/Contraband/Contraband.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"

std::string CargoStack::PlacementName(int lineIndex, int objectIndex, int placementIndex) {
    return "Cargo" + std::to_string(lineIndex) + "_" + std::to_string(objectIndex) + "_" + std::to_string(placementIndex);
}

void CargoStack::Init(const CargoData& data, engine::VirtualCamera* camera, int lineIndex) {
    const std::vector<CargoObject*> objects = GetComponentsInChildren<CargoObject>();
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. With 8 objects, a count of 5 shows 5 and hides 3; with 3 objects it shows 3
    // and warns.
    const size_t shown = std::min(objects.size(), static_cast<size_t>(std::max(data.count, 0)));
    // A heap has no cargo objects: its one line is the heap itself.
    if (!objects.empty() && shown < static_cast<size_t>(std::max(data.count, 0)))
        engine::Log::Warning("CARGO: a line of " + std::to_string(data.count) + " in a stack of " +
                             std::to_string(objects.size()) + " objects");
    for (size_t j = 0; j < shown; ++j) {
        // Lists shorter than the count are allowed: objects past their end get no contraband and a
        // null record.
        const bool hasContraband = j < data.contrabandPlacement.size() && data.contrabandPlacement[j];
        const auto record = j < data.contrabandData.size() ? data.contrabandData[j] : nullptr;
        objects[j]->Init(hasContraband, data.contrabandType, record);
    }
    for (size_t j = 0; j < shown; ++j) {
        // Hidden placements are included because the object's Init has just hidden those that hold
        // nothing; leaving them out would make k depend on what is shown.
        const auto placements = objects[j]->GetComponentsInChildren<Contraband>(true);
        for (size_t k = 0; k < placements.size(); ++k) {
            placements[k]->visibleInCamera = camera;
            // Every crate of a stack repeats the same placement names; the record needs them apart.
            placements[k]->sceneObject().SetName(PlacementName(lineIndex, static_cast<int>(j), static_cast<int>(k)));
        }
    }
    for (size_t j = shown; j < objects.size(); ++j) objects[j]->sceneObject().SetActive(false);
}
