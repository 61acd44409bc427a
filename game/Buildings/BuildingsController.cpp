/*
 * Collects the base cameras at creation and registers itself with GameState so other code can
 * reach it. ShowCameraAtIndex and SwitchCamera both set cameraIndex and leave the range check and
 * the hook call to ShowCurrent.
 */
#include "game/Buildings/BuildingsController.h"

#include <string>

#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"

void BuildingsController::Awake() {
    GameState::buildingsConroller() = this;
    cameras.clear();
    if (!cameraHolder) return;
    for (size_t i = 0; i < cameraHolder->childCount(); ++i) cameras.emplace_back(cameraHolder->GetChild(i));
}

void BuildingsController::ShowCameraAtIndex(int index) {
    cameraIndex = index;
    ShowCurrent();
}

void BuildingsController::SwitchCamera(int dir) {
    if (cameras.empty()) return;  // nothing to wrap around
    int last = static_cast<int>(cameras.size()) - 1;
    cameraIndex += dir;
    // With three cameras, +1 from index 2 gives 3 and wraps to 0; -1 from index 0 gives -1 and
    // wraps to 2.
    if (cameraIndex < 0) cameraIndex = last;
    if (cameraIndex > last) cameraIndex = 0;
    ShowCurrent();
}

void BuildingsController::ResetCamera() {
    if (setDefaultCamera) setDefaultCamera();
}

void BuildingsController::ShowCurrent() {
    // The index may come straight from a caller, and the camera object behind a Ref may be gone,
    // so both are tested before the dereference.
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(cameras.size()) || !cameras[static_cast<size_t>(cameraIndex)]) {
        engine::Log::Warning("BASE: no camera at index " + std::to_string(cameraIndex) + " of " +
                             std::to_string(cameras.size()));
        return;
    }
    if (setActiveCamera) setActiveCamera(*cameras[static_cast<size_t>(cameraIndex)]);
}
