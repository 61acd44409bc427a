#include "game/ContrabandSearcher.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "game/Audio/AudioSystem.h"
#include "game/CameraController.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Utility/DebugDrawHelper.h"
#include "game/Utility/Save/StorageSlot.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"

namespace {

// Only progress above 0.99999 is rounded up. With a find time of 3 s, a 1/60 s frame adds about
// 0.0056, so the slack is far smaller than one step.
constexpr float FindRoundingSlack = 1e-5f;

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void ContrabandSearcher::Awake() {
    cam = engine::Camera::main();
    if (flashlight) defaultIntensity = flashlight->intensity;
    indicatorClick = ContrabandIndicator::OnClick().Subscribe([this](ContrabandIndicator* i) { IndicatorClicked(i); });
    itemClick = EquipmentItem_UI::Clicked().Subscribe([this](EquipmentItem_UI* i) { ItemClicked(i); });
    tutorialGesture = TutorialManager::GestureForSearch().Subscribe([this](const InputEventData& data) {
        if (GameState::searcher().get() == this && IsSearching()) HandleInput(data);
    });
    if (indicator.IsValid()) indicatorsPool.emplace(indicator);
    if (item.IsValid()) items.emplace(item);
}

void ContrabandSearcher::Start() {
    // The placement list starts empty; a tab opened before this first frame keeps its placements.
    HidePanels();
    GameState::searcher() = this;
}

void ContrabandSearcher::Update() {
    // The marker moves with its placement on screen, so an open tools panel has to be placed again
    // on each update.
    if (toolsPanel && toolsPanel->activeInHierarchy() && focusedIndicator) UpdateToolsPanelPos();
}

void ContrabandSearcher::OnDestroy() {
    // Begin moved the flashlight under the camera, so it would outlive the screen.
    if (flashlight) engine::World::Destroy(&flashlight->sceneObject());
    indicatorClick = {};
    itemClick = {};
    tutorialGesture = {};
    input = {};
    cameraChange = {};
    if (GameState::searcher() == this) GameState::searcher() = nullptr;
}

// --- Tabs --------------------------------------------------------------------------------------

void ContrabandSearcher::Begin(const std::vector<Contraband*>& placements) {
    if (flashlight) {
        flashlight->sceneObject().SetActive(true);
        // The object is active but its light is off, which matches flashlightOn being reset below;
        // otherwise the first toggle would go the wrong way.
        flashlight->SetEnabled(false);
        if (cam) flashlight->transform().SetParent(&cam->transform(), false);
    }
    allContraband.assign(placements.begin(), placements.end());
    flashlightOn = false;
    // Assigning replaces a subscription of an earlier Begin, so a second Begin listens once.
    input = InputSystem::InputEvent().Subscribe([this](const InputEventData& data) { HandleInput(data); });
    cameraChange = CameraController::OnCameraChanged().Subscribe([this](engine::VirtualCamera* c) { CameraChanged(c); });
}

void ContrabandSearcher::Begin(const std::vector<engine::Ref<Contraband>>& placements) {
    std::vector<Contraband*> live;
    // References whose placement is gone are left out, and the other overload does the actual
    // start.
    for (const auto& placement : placements)
        if (placement) live.push_back(placement.get());
    Begin(live);
}

void ContrabandSearcher::End() {
    if (flashlight) flashlight->sceneObject().SetActive(false);
    input = {};
    cameraChange = {};
}

// Begin assigns input and End clears it, so the subscription itself serves as the flag.
bool ContrabandSearcher::IsSearching() const { return input.IsActive(); }

// --- Flashlight --------------------------------------------------------------------------------

void ContrabandSearcher::ToggleFlashlight() {
    flashlightOn = !flashlightOn;
    if (flashlight) flashlight->SetEnabled(flashlightOn);
    if (sfx) Play(flashlightOn ? sfx->flashlightOn : sfx->flashlightOff);
}

void ContrabandSearcher::ResetFlashlight() {
    if (!flashlight || !cam) return;
    const engine::Transform& camera = cam->transform();
    // LookAt takes a point, not a direction, so the camera's forward is added to its position.
    flashlight->transform().LookAt(camera.position() + camera.forward());
}

void ContrabandSearcher::ResetIntensity() {
    if (flashlight) flashlight->intensity = defaultIntensity;
}

void ContrabandSearcher::ShapeBeam(float spotAngle, float sphereRadius) {
    if (flashlight) flashlight->spotAngle = spotAngle;
    searchSphereRadius = sphereRadius;
}

// --- Gestures ----------------------------------------------------------------------------------

void ContrabandSearcher::HandleInput(const InputEventData& data) {
    if (data.type == InputEventType::Tap) {
        HandleTap(data);
    } else if ((data.type == InputEventType::PointerDown || data.type == InputEventType::Drag) && flashlightOn &&
               !data.startedOverUI) {
        // A gesture that began on the interface never aims the beam, even after it has been
        // dragged off.
        HandleBeam(data);
    }
}

void ContrabandSearcher::HandleTap(const InputEventData& data) {
    // Where the tap ends decides whether the panels close, and where it started decides whether it
    // may search. A tap that starts on a button and ends beside it closes the panels and stops
    // there.
    if (!data.isOverUI) HidePanels();
    if (data.startedOverUI || !cam) return;

    engine::RaycastHit hit;
    engine::Ray ray = cam->ScreenPointToRay(data.screenPosition);
    if (!engine::Physics::Raycast(ray, engine::Physics::Infinity, contrabandMask, hit) || !hit.collider) return;
    Contraband* placement = hit.collider->GetComponentInParent<Contraband>();
    if (!placement || placement->IsHidden() || !BelongsToActiveCamera(*placement)) return;

    focusedContraband = placement;
    ShowCollectPanel();
    // MarkFound also returns false without an inspection result; the panel is open by then, but
    // there is no sound and no event.
    if (!MarkFound(*placement)) return;  // a second tap only reopens the collect panel
    if (sfx) Play(sfx->contrabandRevealed);
    Events::VisibleContrabandClicked.Raise(placement);
}

void ContrabandSearcher::HandleBeam(const InputEventData& data) {
    if (!flashlight || !cam) return;
    engine::Transform& light = flashlight->transform();
    // A screen position has no depth, so a point at depth 1 under the pointer gives the light
    // something to aim at.
    light.LookAt(cam->ScreenToWorldPoint(glm::vec3(data.screenPosition, 1.0f)));

    glm::vec3 origin = light.position();
    glm::vec3 direction = light.forward();
    float length = glm::length(direction);
    // A zero-length direction stays zero instead of being divided by zero, and the facing test
    // below then rejects it.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);

    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(origin, searchSphereRadius, direction, engine::Physics::Infinity, contrabandMask,
                                     hit) ||
        !hit.collider)
        return;

    // Placements face into their hiding place: only a beam travelling along that axis finds one.
    glm::vec3 facing = hit.collider->transform().forward();
    // For unit vectors, a beam 60 degrees off the axis gives 0.5 and passes, while one at 90
    // degrees gives 0 and one from behind a negative value.
    if (glm::length(direction) * glm::length(facing) < 1e-15f || glm::dot(direction, facing) <= 0.0f) return;

    DebugDrawHelper::DrawSphere(glm::vec4(hit.point, 1.0f), searchSphereRadius, engine::Color::Red());

    Contraband* placement = hit.collider->GetComponentInParent<Contraband>();
    if (!placement || !placement->IsHidden() || !placement->data || !BelongsToActiveCamera(*placement)) return;

    ContrabandData& record = *placement->data;
    if (record.foundPercent == 0.0f && sfx) Play(sfx->contrabandFound);  // the beam's first touch
    // With a find time of 2 s and a frame of 0.02 s, each call adds 0.01, so 100 calls fill the
    // meter.
    float findTime = GameConfig::Instance().hiddenContrabandFindTime;
    // A find time of zero or less reveals on the first touch rather than dividing by it.
    record.foundPercent += findTime > 0.0f ? engine::Time::deltaTime() / findTime : 1.0f;
    // Float steps of a whole find time sum to just under 1 (sixty 1/60 s frames give 0.9999997):
    // the beam held for the find time must reveal.
    if (record.foundPercent < 1.0f && record.foundPercent > 1.0f - FindRoundingSlack) record.foundPercent = 1.0f;

    // The position is set here as well, since a marker just taken from the pool has not yet
    // followed its placement in its own Update.
    if (ContrabandIndicator* marker = IndicatorFor(placement)) {
        glm::vec3 screen = cam->WorldToScreenPoint(placement->transform().position());
        marker->transform().SetPosition(glm::vec3(screen.x, screen.y, 0.0f));
        marker->UpdateVisuals(placement);
    }

    // A beam that stays on a revealed placement gets here repeatedly. MarkFound is true only when
    // the name is new to the result, so the sound and the event are not repeated.
    if (record.foundPercent < 1.0f || !MarkFound(*placement)) return;
    if (sfx) Play(sfx->contrabandRevealed);
    Events::HiddenContrabandRevealed.Raise(placement);
}

bool ContrabandSearcher::BelongsToActiveCamera(const Contraband& placement) const {
    CameraController* controller = CameraController::Instance();
    // The placement's camera is tested for null first, because an unset camera could otherwise
    // equal an unset active one.
    return controller && placement.visibleInCamera && placement.visibleInCamera == controller->activeCamera;
}

bool ContrabandSearcher::MarkFound(const Contraband& placement) {
    if (!inspectionResult) return false;
    std::vector<std::string>& found = inspectionResult->foundContraband;
    const std::string& name = placement.sceneObject().name();
    // The object name is the key, so placements that share a name count as one find.
    if (std::find(found.begin(), found.end(), name) != found.end()) return false;
    found.push_back(name);
    return true;
}

// --- Indicators --------------------------------------------------------------------------------

ContrabandIndicator* ContrabandSearcher::FindIndicator(const Contraband* placement) const {
    for (const auto& [mapped, marker] : indicatorsMap)
        if (mapped.get() == placement) return marker.get();
    return nullptr;
}

ContrabandIndicator* ContrabandSearcher::IndicatorFor(Contraband* placement) {
    // Reusing the mapped marker keeps one marker per placement, however often the beam returns to
    // it.
    if (ContrabandIndicator* existing = FindIndicator(placement)) return existing;
    if (!indicatorsPool) return nullptr;
    ContrabandIndicator* marker = indicatorsPool->Next(indicatorsHolder.get(), true);
    if (marker) indicatorsMap.emplace_back(placement, marker);
    return marker;
}

void ContrabandSearcher::CameraChanged(engine::VirtualCamera* newCamera) {
    // Pool and map are emptied together, since a marker that is handed out again must not still be
    // mapped to its former placement.
    if (indicatorsPool) indicatorsPool->Reset(true);
    indicatorsMap.clear();
    focusedContraband = nullptr;
    focusedIndicator = nullptr;
    HidePanels();
    for (const auto& ref : allContraband) {
        Contraband* placement = ref.get();
        // Compares with the camera passed in, so the result does not depend on when the controller
        // updates its activeCamera.
        if (!placement || !placement->IsHidden() || placement->visibleInCamera.get() != newCamera ||
            !placement->isActiveAndEnabled())
            continue;
        if (ContrabandIndicator* marker = IndicatorFor(placement)) marker->UpdateVisuals(placement);
    }
}

void ContrabandSearcher::IndicatorClicked(ContrabandIndicator* clicked) {
    Contraband* placement = clicked ? clicked->focusedContraband.get() : nullptr;
    if (!placement || !placement->data || placement->data->foundPercent < 1.0f) return;

    focusedIndicator = clicked;
    focusedContraband = placement;
    RebuildToolRow(*placement);

    // Remaining health opens the tools, and a broken surface opens the collect panel. Contraband
    // already taken out opens neither.
    if (placement->data->health > 0.0f) {
        if (toolsPanel) toolsPanel->SetActive(true);
        UpdateToolsPanelPos();
    } else if (!placement->data->wasTakenOut) {
        ShowCollectPanel();
    }
}

void ContrabandSearcher::RebuildToolRow(const Contraband& placement) {
    int tools = 0;
    if (items) {
        items->Reset(true);
        engine::SceneObject* row = itemsLayout ? &itemsLayout->sceneObject() : nullptr;
        if (placement.surface) {
            for (const auto& params : placement.surface->itemParams) {
                if (!params.item) continue;  // an entry without a tool offers nothing to strike with
                EquipmentItem_UI* button = items->Next(row, true);
                if (button) button->Init(GameState::GetItem(params.item->type));
                ++tools;
            }
        }
    }
    // Runs after the loop, so the layout sees the finished set of buttons.
    if (itemsLayout) itemsLayout->RefreshLayout();

    if (toolsBGImage && !toolsBGs.empty()) {
        // With three backgrounds, two tools give index 1, five tools give min(5, 3) - 1 = 2, and
        // no tools fall back to index 0.
        int index = tools == 0 ? 0 : std::min(tools, static_cast<int>(toolsBGs.size())) - 1;
        toolsBGImage->sprite = toolsBGs[static_cast<size_t>(index)];
        toolsBGImage->SetNativeSize();
    }
}

void ContrabandSearcher::UpdateToolsPanelPos() {
    if (!toolsPanel || !focusedIndicator) return;
    auto* panel = toolsPanel->GetTransform<engine::UI::RectTransform>();
    auto* marker = focusedIndicator->sceneObject().GetTransform<engine::UI::RectTransform>();
    if (!panel || !marker) return;
    // Raises the panel by half the marker's height plus a gap of 15: a marker at y 100 with height
    // 60 puts it at 100 + 30 + 15 = 145.
    panel->anchoredPosition = marker->anchoredPosition + glm::vec2(0.0f, marker->rect().height * 0.5f + 15.0f);
}

// --- Tools -------------------------------------------------------------------------------------

void ContrabandSearcher::ItemClicked(EquipmentItem_UI* itemUI) {
    Contraband* placement = focusedContraband.get();
    // Clicked is a signal shared by the tool buttons, so a click counts as a hit only while this
    // tools panel is showing for a focused marker.
    if (!itemUI || !itemUI->item || !placement || !focusedIndicator || !toolsPanel || !toolsPanel->activeInHierarchy())
        return;

    Item& tool = *itemUI->item;
    if (!tool.Use([placement](Item& used) { placement->Damage(used); })) {
        // Worn out: open the tool screen on it so it can be repaired.
        if (itemViewPrefab.IsValid()) {
            engine::SceneObject& view = engine::Instantiate(itemViewPrefab);
            ItemType type = tool.definition ? tool.definition->type : ItemType::Knife;
            if (showItem) showItem(view, type);
        }
        return;
    }

    if (ContrabandIndicator* marker = FindIndicator(placement)) marker->UpdateVisuals(placement);
    itemUI->UpdateVisuals();

    // A hit can overshoot, so the test is not for exactly 0: 5 health minus 8 damage leaves -3,
    // which counts as broken.
    if (placement->data && placement->data->health <= 0.0f) {
        toolsPanel->SetActive(false);
        ShowCollectPanel();
        Events::HiddenContrabandRemoved.Raise(placement);
    }
    // Tested after the hit, so the strike that uses up the tool has already done its damage.
    if (tool.durability <= 0.0f && sfx) Play(sfx->toolDestroyed);
}

// --- Collecting --------------------------------------------------------------------------------

void ContrabandSearcher::ShowCollectPanel() {
    if (!focusedContraband) return;
    if (collectPanel) collectPanel->SetActive(true);
    // Shows used slots over capacity, for example "3/10".
    if (storageStateText)
        storageStateText->SetText(std::to_string(GameState::saveData().contrabandStorage.size()) + "/" +
                                  std::to_string(GameState::StorageCapacity()));
    if (contrabands && contrabandText) {
        ContrabandDefinition definition = contrabands->Get(focusedContraband->type);
        contrabandText->SetText(LanguageController::GetString(definition.name));
    }
}

void ContrabandSearcher::CollectContraband() {
    Contraband* placement = focusedContraband.get();
    // Only contraband that is out in the open: found visible, or behind a broken surface, and
    // not already in the warehouse.
    if (!placement || !placement->data || placement->data->wasTakenOut) return;
    if (placement->IsHidden() && placement->data->health > 0.0f) return;

    auto& storage = GameState::saveData().contrabandStorage;
    // Tested before anything changes, so with a full warehouse the placement stays focused and
    // uncollected and can be taken once there is room.
    if (static_cast<int>(storage.size()) >= GameState::StorageCapacity()) {
        ShowWarehouseFull();
        return;
    }

    if (collectPanel) collectPanel->SetActive(false);
    storage.push_back(StorageSlot{SlotOccupation::Contraband, placement->type});
    placement->data->wasTakenOut = true;
    if (!placement->IsHidden()) {
        // A visible placement leaves the scene, while a hidden one stays and its marker switches
        // to the taken-out icon, which is why wasTakenOut is set before this.
        placement->sceneObject().SetActive(false);
    } else if (ContrabandIndicator* marker = FindIndicator(placement)) {
        marker->UpdateVisuals(placement);
    }
    focusedContraband = nullptr;

    // Reports the slot just filled: with a capacity of 10, nine stored items pass the check above
    // and the tenth triggers this message.
    if (static_cast<int>(storage.size()) >= GameState::StorageCapacity()) ShowWarehouseFull();
}

// --- Helpers -----------------------------------------------------------------------------------

void ContrabandSearcher::HidePanels() {
    if (toolsPanel) toolsPanel->SetActive(false);
    if (collectPanel) collectPanel->SetActive(false);
}

void ContrabandSearcher::Play(const SFXLibrary::Clip& clip) {
    // An unset clip is skipped, so callers need to check only sfx itself.
    if (clip) AudioSystem::PlayClip(clip);
}

void ContrabandSearcher::ShowWarehouseFull() {
    ProgressionHooks::ShowMessage(LanguageController::GetString("notif_warehouseFull"), false);
}
