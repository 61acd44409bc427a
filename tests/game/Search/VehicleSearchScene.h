#pragma once
// The search scene with a vehicle template in it: a fresh clone seen through one of its cameras,
// its hinged parts opened and settled and the main camera where the brain would put it.
#include <utility>

#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Loop/Frame.h"
#include "SearchScene.h"
#include "support/FixedStepBackend.h"

class VehicleSearchScene : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        CheckpointWorld::NameLayers();
        searcher->contrabandMask = engine::LayerMask{1u << VehicleTemplates::ContrabandLayer};
    }

    Vehicle& Show(const engine::Template& t, CameraMode mode, const engine::VirtualCamera* camera) {
        auto* vehicle = engine::Instantiate<Vehicle>(t);
        engine::World::RunPendingStarts();
        VehicleCameras& cameras = *vehicle->cameras;
        cameras.Init();
        cameras.currentMode = CameraMode::Outside;  // as the search tab records it
        cameras.SwitchCameraMode(mode);
        for (int i = 0; i < cameras.CurrentCamerasCount() && cameras.currentCamera.get() != camera; ++i) cameras.SwitchCamera(1);
        for (int i = 0; i < 60; ++i) engine::Frame::Run(backend);  // hinged parts swing open
        LookThrough(*cameras.currentCamera);
        return *vehicle;
    }

    void LookThrough(const engine::VirtualCamera& camera) const {
        const engine::CameraPose pose = camera.State();
        this->camera->transform().SetPosition(pose.position);
        this->camera->transform().SetRotation(pose.rotation);
    }

    static CameraMode ModeOf(const Vehicle& vehicle, const engine::VirtualCamera* camera) {
        const VehicleCameras& c = *vehicle.cameras;
        for (auto [mode, list] : {std::pair{CameraMode::Outside, &c.outsideCameras}, std::pair{CameraMode::Inside, &c.insideCameras},
                                  std::pair{CameraMode::Engine, &c.engineCameras}, std::pair{CameraMode::Other, &c.otherCameras}})
            for (const auto& candidate : *list)
                if (candidate.get() == camera) return mode;
        return CameraMode::None;
    }

    FixedStepBackend backend{Frame60};
};
