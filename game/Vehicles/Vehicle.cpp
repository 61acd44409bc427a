/*
 * Turns a fresh clone of a vehicle template into one traveller's vehicle. Init runs the steps in a
 * fixed order, and each step that lacks its data or scene parts logs or returns without stopping
 * the next. Contraband placements already exist in the template and are switched on or off, while
 * the driver and cargo stacks are instantiated under their holder and spawn points. The remaining
 * methods work on what Init left behind, mainly the driver's photo maker and the cached placement
 * list.
 */
#include "game/Vehicles/Vehicle.h"

#include <algorithm>

#include "game/Cargo/CargoStack.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshRenderer.h"

using engine::Log;
using engine::Ref;

namespace {

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void Vehicle::Init(NPCData& data) {
    for (const Ref<LicencePlate>& plate : plates)
        if (plate) plate->Init(data);
    // Painting comes before the driver and cargo are created, so the renderer search in Paint
    // doesn't reach their models.
    Paint(data);
    CreateDriver(data);
    PlaceContraband(data);
    CreateCargoStacks(data);
}

void Vehicle::Paint(const NPCData& data) {
    if (colors.empty()) return;
    if (!InRange(colors, data.vehicleColorIndex)) {
        Log::Warning("VEHICLE: colour index " + std::to_string(data.vehicleColorIndex) + " outside " + name() +
                     "'s colours; template paint kept");
        return;
    }
    const engine::Color color = colors[static_cast<size_t>(data.vehicleColorIndex)];
    const auto renderers = GetComponentsInChildren<engine::MeshRenderer>();
    // Slots match bodyMaterials by index; a slot stays null where the template has no material.
    cachedMaterials.assign(bodyMaterials.size(), nullptr);
    for (size_t j = 0; j < bodyMaterials.size(); ++j) {
        if (!bodyMaterials[j]) continue;
        // A copy per vehicle, so recolouring one car leaves the template and the others alone.
        auto copy = std::make_shared<engine::Material>(*bodyMaterials[j]);
        copy->SetMainColor(color);
        copy->name = PaintCopyName;
        cachedMaterials[j] = copy;
        // Materials are matched by pointer, not by name or colour, so a renderer is repainted only
        // where it shares the very object listed in bodyMaterials. Its other material slots keep
        // what they had.
        for (engine::MeshRenderer* renderer : renderers)
            std::replace(renderer->materials.begin(), renderer->materials.end(), bodyMaterials[j], copy);
    }
}

void Vehicle::CreateDriver(const NPCData& data) {
    // A negative or too large bodyIndex, or a missing holder, leaves the vehicle without a driver.
    // photoMaker is then not set here, and MakePhoto does nothing if it is empty.
    if (!InRange(npcObjs, data.bodyIndex) || !characterHolder) {
        Log::Warning("VEHICLE: no driver model " + std::to_string(data.bodyIndex) + " for " + name());
        return;
    }
    auto* model = engine::Instantiate<NPCObject>(npcObjs[static_cast<size_t>(data.bodyIndex)],
                                                 &characterHolder->sceneObject());
    if (!model) return;
    driver = model;
    model->Init(data);
    model->SetHandsTarget(leftArmTarget.get(), rightArmTarget.get());
    photoMaker = model->photoMaker;
}

void Vehicle::PlaceContraband(const NPCData& data) {
    activeContrabands.clear();
    for (const Ref<Contraband>& placement : GetCachedContrabandsList()) {
        if (!placement) continue;
        // A piece belongs to the placement whose object name equals the piece's name, so renaming
        // a placement in the template breaks the link to the traveller's data.
        const auto entry = std::find_if(data.contrabandData.begin(), data.contrabandData.end(),
                                        [&](const auto& piece) { return piece && piece->name == placement->name(); });
        if (entry == data.contrabandData.end()) {
            // The placement is only hidden and stays in the cached list, so FindContraband still
            // returns it.
            placement->sceneObject().SetActive(false);
            continue;
        }
        activeContrabands.push_back(placement);
        placement->Init(*entry);  // the same record: search progress is saved with the traveller
        // A piece that was already taken out stays hidden but is still listed in
        // activeContrabands.
        placement->sceneObject().SetActive(!(*entry)->wasTakenOut);
    }
}

void Vehicle::CreateCargoStacks(const NPCData& data) {
    engine::VirtualCamera* camera = nullptr;
    if (cameras && !cameras->otherCameras.empty()) camera = cameras->otherCameras.front().get();
    for (size_t j = 0; j < data.cargoData.size(); ++j) {
        const CargoData& line = data.cargoData[j];
        const auto cargoType = cargoList ? cargoList->Find(line.typeId) : nullptr;
        if (!cargoType) {
            Log::Warning("VEHICLE: no cargo type with id " + std::to_string(line.typeId));
            continue;
        }
        Ref<engine::Transform> parent = cargoType->bigCargo ? bigCargoSpawnPoint
                                        : j < cargoSpawnPoints.size() ? cargoSpawnPoints[j]
                                                                      : Ref<engine::Transform>{};
        const auto stack = stackTemplates.find(cargoType->stackPrefab);
        if (!parent || stack == stackTemplates.end()) {
            Log::Warning("VEHICLE: cargo line " + std::to_string(j) + " has no place or stack on " + name());
            continue;
        }
        if (auto* cargo = engine::Instantiate<CargoStack>(stack->second, &parent->sceneObject()))
            cargo->Init(line, camera, static_cast<int>(j));
    }
}

const std::vector<Ref<Contraband>>& Vehicle::GetCachedContrabandsList() {
    // A flag rather than a test for an empty list, so a vehicle without placements is searched
    // only once. Placements added after the first call are not picked up.
    if (!contrabandCached) {
        contrabandCached = true;
        if (contrabandHolder)
            for (Contraband* c : contrabandHolder->sceneObject().GetComponentsInChildren<Contraband>(true))
                contrabandCache.emplace_back(c);
    }
    return contrabandCache;
}

void Vehicle::GetContrabandPlacementsOfType(ContrabandType contrabandType, std::vector<Ref<Contraband>>& result) {
    result.clear();
    for (const Ref<Contraband>& placement : GetCachedContrabandsList())
        if (placement && placement->type == contrabandType) result.push_back(placement);
}

Contraband* Vehicle::FindContraband(const std::string& placementName) {
    for (const Ref<Contraband>& placement : GetCachedContrabandsList())
        if (placement && placement->name() == placementName) return placement.get();
    return nullptr;
}

// Switches the whole holder, so everything under it is hidden or shown along with the driver.
void Vehicle::SetDriverModelActive(bool active) {
    if (characterHolder) characterHolder->sceneObject().SetActive(active);
}

engine::Routine Vehicle::MakePhoto() {
    co_await engine::NextFrame{};
    // Checked after the wait, so what counts is whether a photo maker exists on the frame the
    // picture is taken.
    if (photoMaker) photoMaker->Make();
}

void Vehicle::OnDestroy() { cachedMaterials.clear(); }
