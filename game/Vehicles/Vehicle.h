#pragma once
// Vehicle: the main component of every vehicle template. Init dresses a fresh clone from its
// traveller: plates, body paint, the driver with accessories and hands on the wheel, the
// contraband placements that hold this traveller's pieces, and a truck's cargo stacks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/Contraband.h"
#include "game/NPC/VehicleType.h"
#include "game/NPCObject.h"
#include "game/PassportPhotoMaker.h"
#include "game/Vehicles/LicencePlate.h"
#include "game/Vehicles/VehicleCameras.h"
#include "game/Vehicles/VehicleObject.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Render/Color.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Template.h"

class Vehicle : public VehicleObject {
public:
    static constexpr const char* PaintCopyName = "Material_Instance";

    std::vector<engine::Template> npcObjs;  // driver models; a traveller's bodyIndex picks one
    std::shared_ptr<const CargoTypesList> cargoList;
    std::map<std::string, engine::Template> stackTemplates;  // cargo stacks by CargoType::stackPrefab
    VehicleType type = VehicleType::Car;
    int maxWeight = 0;  // printed on the documents
    engine::Ref<VehicleCameras> cameras;
    std::vector<engine::Ref<LicencePlate>> plates;
    std::vector<std::shared_ptr<engine::Material>> bodyMaterials;  // the painted materials of the template
    std::vector<engine::Color> colors;                             // paint choices
    engine::Ref<engine::Transform> characterHolder;
    engine::Ref<engine::Transform> leftArmTarget;
    engine::Ref<engine::Transform> rightArmTarget;
    engine::Ref<PassportPhotoMaker> photoMaker;  // the driver's, from Init
    engine::Ref<engine::Transform> contrabandHolder;
    std::vector<engine::Ref<engine::Transform>> cargoSpawnPoints;  // one per regular cargo line
    engine::Ref<engine::Transform> bigCargoSpawnPoint;
    engine::Ref<engine::VirtualCamera> cargoCamera;
    std::vector<engine::Ref<Contraband>> activeContrabands;  // placements of this traveller's pieces

    void Init(NPCData& data) override;
    // Every placement under contrabandHolder, inactive ones included; collected once.
    const std::vector<engine::Ref<Contraband>>& GetCachedContrabandsList();
    void GetContrabandPlacementsOfType(ContrabandType type, std::vector<engine::Ref<Contraband>>& result);
    Contraband* FindContraband(const std::string& name);  // null when no placement has that name
    void SetDriverModelActive(bool active);
    engine::Routine MakePhoto();  // one frame later, the driver's portrait
    const std::vector<std::shared_ptr<engine::Material>>& CachedMaterials() const { return cachedMaterials; }
    NPCObject* Driver() const { return driver.get(); }

protected:
    void OnDestroy() override;

private:
    void Paint(const NPCData& data);
    void CreateDriver(const NPCData& data);
    void PlaceContraband(const NPCData& data);
    void CreateCargoStacks(const NPCData& data);

    std::vector<std::shared_ptr<engine::Material>> cachedMaterials;
    std::vector<engine::Ref<Contraband>> contrabandCache;
    bool contrabandCached = false;
    engine::Ref<NPCObject> driver;
};
