#include "game/UI/Infrastructure/InfrastructureView.h"

#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"

namespace {

void ShowIf(const engine::Ref<engine::SceneObject>& entry, bool shown) {
    if (entry) entry->SetActive(shown);
}

}  // namespace

void InfrastructureView::Start() {
    controller = GameState::buildingsConroller();
    ShowIf(itemsEntry, itemsViewPrefab.IsValid());
    ShowIf(warehouseEntry, warehouseViewPrefab.IsValid());
    ShowIf(prisonEntry, warehouseViewPrefab.IsValid());
    if (controller)
        controller->ShowCameraAtIndex(0);
    else
        engine::Log::Warning("BASE: no buildings controller; the base screen keeps the present camera");
    ShowGroup(0);
}

void InfrastructureView::OnDestroy() {
    if (controller) controller->ResetCamera();
}

void InfrastructureView::NextCamera() { Switch(+1); }

void InfrastructureView::PrevCamera() { Switch(-1); }

void InfrastructureView::Switch(int dir) {
    if (!controller) return;
    controller->SwitchCamera(dir);
    ShowGroup(controller->cameraIndex);
}

void InfrastructureView::ShowGroup(int index) {
    shownGroup = index;
    if (!buttons) return;
    for (size_t i = 0; i < buttons->childCount(); ++i)
        buttons->GetChild(i)->SetActive(static_cast<int>(i) == index);
}

int InfrastructureView::ShownGroup() const { return shownGroup; }

void InfrastructureView::ShowItemsView() {
    if (itemsViewPrefab.IsValid()) engine::Instantiate(itemsViewPrefab);
}

void InfrastructureView::ShowWarehouseView() { OpenWarehouse(false); }

void InfrastructureView::ShowPrisonView() { OpenWarehouse(true); }

void InfrastructureView::OpenWarehouse(bool showPrison) {
    if (!warehouseViewPrefab.IsValid()) return;
    engine::SceneObject& view = engine::Instantiate(warehouseViewPrefab);
    if (initWarehouseView) initWarehouseView(view, showPrison);
}
