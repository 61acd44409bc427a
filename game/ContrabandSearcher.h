#pragma once
// ContrabandSearcher: the contraband search of the inspection screen's vehicle and cargo tabs.
//
// Between Begin and End it listens to the gestures: a tap finds a visible placement under the
// pointer; with the flashlight on, pressing or dragging aims the beam, and a hidden placement it
// touches fills its find meter until it is revealed and marked by an indicator. Tapping a revealed
// indicator offers the tools that break its surface; once broken (or once a visible one is found)
// the contraband can be collected into the warehouse. Found names go into the running inspection.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/Contraband/Contraband.h"
#include "game/Contraband/ContrabandIndicator.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/UI/Tools/EquipmentItem_UI.h"
#include "game/Equipment/ItemType.h"
#include "game/InputSystem.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/Utility/PrefabsPool.h"
#include "game/Utility/Save/InspectionResult.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Signal.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/UI/Image.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/Text.h"

class ContrabandSearcher : public engine::Component {
public:
    // --- Scene data ----------------------------------------------------------------------------
    std::shared_ptr<const SFXLibrary> sfx;
    std::shared_ptr<const ContrabandTypesList> contrabands;
    engine::LayerMask contrabandMask;             // layers of the placements' colliders
    engine::Ref<engine::Light> flashlight;        // moved under the main camera by Begin
    engine::Ref<engine::SceneObject> indicatorsHolder;
    engine::Template indicator;                   // ContrabandIndicator template
    engine::Template itemViewPrefab;              // the tool screen, opened on a worn-out tool
    // The tool screen's ShowItem on a fresh copy of itemViewPrefab; wired by the scene that builds it.
    std::function<void(engine::SceneObject& view, ItemType type)> showItem;
    engine::Ref<engine::SceneObject> toolsPanel;
    engine::Ref<MyLayout> itemsLayout;            // the row of tool buttons
    engine::Template item;                        // EquipmentItem_UI template
    engine::Ref<engine::UI::Image> toolsBGImage;
    std::vector<std::shared_ptr<const engine::UI::Sprite>> toolsBGs;  // backgrounds for 1, 2, 3 ... tools
    engine::Ref<engine::SceneObject> collectPanel;
    engine::Ref<engine::UI::Text> storageStateText;
    engine::Ref<engine::UI::Text> contrabandText;
    engine::Ref<engine::UI::Image> contrabandIcon;
    float searchSphereRadius = 0.1f;              // metres, the flashlight's probe sphere

    // --- Runtime -------------------------------------------------------------------------------
    std::shared_ptr<InspectionResult> inspectionResult;  // handed over by the inspection screen

    // --- Tabs ----------------------------------------------------------------------------------
    void Begin(const std::vector<Contraband*>& placements);  // a tab opens on these placements
    void Begin(const std::vector<engine::Ref<Contraband>>& placements);  // as the vehicle lists them
    void End();                                              // the tab closes
    bool IsSearching() const;                                // between Begin and End

    // --- Flashlight ----------------------------------------------------------------------------
    void ToggleFlashlight();
    void ResetFlashlight();  // aim straight ahead of the camera
    void ResetIntensity();   // back to the intensity at creation
    // The spot's cone and the probe's radius together, so the lit core is what is searched.
    void ShapeBeam(float spotAngle, float sphereRadius);

    // --- Handlers ------------------------------------------------------------------------------
    void HandleInput(const InputEventData& data);
    void CameraChanged(engine::VirtualCamera* newCamera);
    void IndicatorClicked(ContrabandIndicator* clicked);
    void ItemClicked(EquipmentItem_UI* itemUI);
    void CollectContraband();  // the collect panel's button

    // --- Steps ---------------------------------------------------------------------------------
    void ShowCollectPanel();
    void UpdateToolsPanelPos();

    // --- State ---------------------------------------------------------------------------------
    bool FlashlightOn() const { return flashlightOn; }
    const std::vector<engine::Ref<Contraband>>& Placements() const { return allContraband; }  // of the open tab
    Contraband* FocusedContraband() const { return focusedContraband.get(); }  // the panels' placement
    ContrabandIndicator* FocusedIndicator() const { return focusedIndicator.get(); }  // the tools panel's marker
    ContrabandIndicator* FindIndicator(const Contraband* placement) const;  // null when unmapped
    int ToolButtonCount() const { return items ? items->Count() : 0; }  // the buttons of the tool row
    EquipmentItem_UI* ToolButton(int index) const { return items ? (*items)[index] : nullptr; }  // null outside the row

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleTap(const InputEventData& data);
    void HandleBeam(const InputEventData& data);
    bool BelongsToActiveCamera(const Contraband& placement) const;
    bool MarkFound(const Contraband& placement);  // true when the name was not yet in the found list
    ContrabandIndicator* IndicatorFor(Contraband* placement);  // mapped, or the next from the pool
    void RebuildToolRow(const Contraband& placement);
    void HidePanels();
    static void Play(const SFXLibrary::Clip& clip);
    static void ShowWarehouseFull();

    bool flashlightOn = false;
    std::optional<PrefabsPool<ContrabandIndicator>> indicatorsPool;
    std::vector<std::pair<engine::Ref<Contraband>, engine::Ref<ContrabandIndicator>>> indicatorsMap;
    std::optional<PrefabsPool<EquipmentItem_UI>> items;
    engine::Ref<engine::Camera> cam;
    float defaultIntensity = 0.0f;
    std::vector<engine::Ref<Contraband>> allContraband;
    engine::Ref<Contraband> focusedContraband;
    engine::Ref<ContrabandIndicator> focusedIndicator;
    engine::Subscription indicatorClick, itemClick, tutorialGesture, input, cameraChange;
};
