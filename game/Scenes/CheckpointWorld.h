#pragma once
// CheckpointWorld: the checkpoint's working parts built into the main scene: where new vehicles
// appear and stand for inspection, the four roads in one spline container (road i is
// RoadSegment i), the entry, exit and turn-around gates, and the cargo place with its dolly
// camera and one spawn point per cargo line.
#include <vector>

#include "engine/Cameras/VirtualCamera.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Splines/SplineContainer.h"

class CargoPlace;
class MainGateAnimation;
class NPCDataGenerator;
class VehicleQueueControler;

class CheckpointWorld {
public:
    static constexpr int CargoLines = 3;  // spawn points at the cargo place

    struct Parts {
        engine::Ref<engine::Transform> spawnPoint;
        engine::Ref<engine::Transform> inspectionPoint;
        engine::Ref<engine::SplineContainer> roads;
        engine::Ref<MainGateAnimation> enterGate;
        engine::Ref<MainGateAnimation> exitGate;
        engine::Ref<MainGateAnimation> turnAroundGate;
        engine::Ref<CargoPlace> cargoPlace;
    };

    static Parts Build(engine::SceneObject* parent = nullptr);
    // The queue's scene fields: points, roads, gates, vehicle templates and the cargo place.
    static void ConnectQueue(const Parts& parts, VehicleQueueControler& queue);
    // The generator's view of the templates: vehicles, driver pieces, cargo object counts.
    static void FillGenerator(NPCDataGenerator& generator);
    static void NameLayers();  // "NPC" and "Contraband"
};
