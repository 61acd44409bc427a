#pragma once
// InfrastructureView: the base screen. It shows the base through the base cameras one at a time,
// with the button group of the camera shown (child i of `buttons` belongs to camera i), and opens
// the tool screen and the warehouse and prison screen. It holds the base camera while open and
// hands back the default camera when it goes.
//
// An entry whose screen template is unset is hidden, so nothing on the screen leads nowhere.
#include <functional>
#include <memory>

#include "game/Buildings/BuildingsController.h"
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

class InfrastructureView : public BaseView {
public:
    engine::Ref<engine::SceneObject> buttons;  // one child per base camera
    engine::Template itemsViewPrefab;          // the tool screen
    engine::Template warehouseViewPrefab;      // the warehouse and prison screen
    // Sets the new warehouse screen's showPrison before its first frame; wired with its template.
    std::function<void(engine::SceneObject& view, bool showPrison)> initWarehouseView;
    engine::Ref<BuildingsController> controller;  // taken from the game state on the first frame
    engine::Ref<engine::SceneObject> itemsEntry, warehouseEntry, prisonEntry;  // hidden while unset

    // Button actions
    void NextCamera();
    void PrevCamera();
    void ShowItemsView();
    void ShowWarehouseView();
    void ShowPrisonView();

    int ShownGroup() const;  // -1 before the first frame

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Switch(int dir);
    void ShowGroup(int index);  // that group on, every other off
    void OpenWarehouse(bool showPrison);

    int shownGroup = -1;
};
