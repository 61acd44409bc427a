#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/geometric.hpp>

#include "game/Contraband/Contraband.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/SerializationController.h"
#include "game/UI/Controls/TutorialButtonCopy.h"
#include "game/UI/Controls/TwoImageToggle.h"
#include "game/VehicleQueueControler.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleObject.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "game/analytics/EventAnalytics.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Toggle.h"

using engine::UI::RectTransform;

namespace {

constexpr float MaskDim = 0.45f;  // alpha of the mask while a control waits to be pressed

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Lives in the engine context, so the request does not depend on a manager existing.
struct TutorialSkip {
    bool requested = false;
};

struct TutorialGestures {
    engine::Signal<const InputEventData&> forSearch;
};

glm::vec2 ScreenSize() { return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}; }

// On a 1920 by 1080 screen, (2000, -5) becomes (1920, 0).
glm::vec2 ClampToScreen(glm::vec2 p) {
    const glm::vec2 size = ScreenSize();
    return {std::clamp(p.x, 0.0f, size.x), std::clamp(p.y, 0.0f, size.y)};
}

float DegreesOf(glm::vec2 dir) { return glm::degrees(std::atan2(dir.y, dir.x)); }

}  // namespace

bool& TutorialManager::SkipRequested() { return engine::Context::Current().Get<TutorialSkip>().requested; }

engine::Signal<const InputEventData&>& TutorialManager::GestureForSearch() {
    return engine::Context::Current().Get<TutorialGestures>().forSearch;
}

// --- Derived state -------------------------------------------------------------------------------

int TutorialManager::CurrentSequenceIndex() const { return GameState::saveData().tutorialSequenceIndex; }
void TutorialManager::SetCurrentSequenceIndex(int index) { GameState::saveData().tutorialSequenceIndex = index; }

// Null covers missing sequences and an index out of range, so callers need this one check before
// they use a step.
std::shared_ptr<TutorialSequence> TutorialManager::CurrentSequence() const {
    const int index = CurrentSequenceIndex();
    if (!sequences || index < 0 || index >= sequences->Length()) return nullptr;
    return (*sequences)[index];
}

// Returns a copy, and a default-constructed step when there is no current one, so the result can
// be read without a null check.
TutorialStep TutorialManager::CurrentStep() const {
    auto sequence = CurrentSequence();
    if (!sequence || currentStepIndex < 0 || currentStepIndex >= static_cast<int>(sequence->steps.size())) return {};
    return sequence->steps[static_cast<size_t>(currentStepIndex)];
}

bool TutorialManager::IsCurrent(TutorialStepType type) const {
    return !gone && CurrentSequence() && CurrentStep().type == type;
}

// --- Lifecycle -----------------------------------------------------------------------------------

void TutorialManager::Awake() {
    // Registered either way: a manager that ends itself here reads as absent once destroyed.
    GameState::tutorialManager() = this;
    if (sequences && CurrentSequenceIndex() > sequences->Length()) {  // past the last: finished
        engine::Log::Warning("TUTORIAL: the saved sequence index " + std::to_string(CurrentSequenceIndex()) +
                             " is past the last sequence; set to " + std::to_string(sequences->Length()));
        SetCurrentSequenceIndex(sequences->Length());
    }
    const bool skipped = skip && engine::Application::isDevelopmentBuild();
    if (skipped || !sequences || CurrentSequenceIndex() >= sequences->Length()) Finish();
}

void TutorialManager::Start() {
    // Awake may have called Finish already, and this object can still get its Start.
    if (gone) return;
    ShowArrow(false);
    SetShown(infoPanel, false);
    SetShown(infoPanelHeader, false);
    SetShown(specialPanel, false);
    SetMaskDimmed(false);
    StartSequence(CurrentSequenceIndex());
    // StartSequence can run through to Finish in one go, for example when the remaining steps are
    // all AddCar. Subscribing after that would bring back the handlers Finish has just released.
    if (gone) return;
    input = InputSystem::InputEvent().Subscribe([this](const InputEventData& data) { HandleInput(data); });
    revealed = Events::HiddenContrabandRevealed.Subscribe([this](Contraband* c) { ContrabandRevealed(c); });
    clicked = Events::VisibleContrabandClicked.Subscribe([this](Contraband* c) { ContrabandClicked(c); });
    carFinished = Events::CarFinishedRiding.Subscribe(
        [this](VehicleSplineRider* rider, RoadSegment segment) { CarFinishedRiding(rider, segment); });
}

// The handlers capture this directly, so the subscriptions must end with the manager, including
// when it is destroyed without Finish.
void TutorialManager::OnDestroy() {
    input = {};
    revealed = {};
    clicked = {};
    carFinished = {};
    DropCopy();
}

void TutorialManager::Finish() {
    // Set before the cleanup, so that handlers and NextStep do nothing if they are still reached
    // before the object is removed.
    gone = true;
    GameState::tutorialFinished() = true;
    input = {};
    revealed = {};
    clicked = {};
    carFinished = {};
    DropCopy();
    engine::World::Destroy(&sceneObject());
}

// --- Step machine --------------------------------------------------------------------------------

void TutorialManager::StartSequence(int index) {
    SetCurrentSequenceIndex(index);
    currentStepIndex = 0;
    // Saved before the first step plays, so a restart begins this sequence again from step 0.
    // Saving also happens for an index past the end, which is how a later Awake learns that
    // nothing is left.
    SerializationController::Save();
    if (!sequences || index >= sequences->Length()) {
        Finish();
        return;
    }
    auto sequence = CurrentSequence();
    if (!sequence || sequence->steps.empty()) {
        FinishSequence();  // nothing to play: on to the next one
        return;
    }
    StartStep(CurrentStep());
}

// Callers pass the temporary returned by CurrentStep, so step stays valid even when AddCar or
// WaitForCar calls NextStep and further steps start inside this call.
void TutorialManager::StartStep(const TutorialStep& step) {
    engine::Log::Info("TUTORIAL: sequence " + std::to_string(CurrentSequenceIndex()) + " step " +
                      std::to_string(currentStepIndex) + " (type " + std::to_string(static_cast<int>(step.type)) + " " +
                      step.strValue + ")");
    // Set for every step, so the dimming of a PushButton step ends as soon as a step of another
    // type starts.
    SetMaskDimmed(step.type == TutorialStepType::PushButton);
    switch (step.type) {
    case TutorialStepType::PushButton:
        CopyTutorialButton();
        break;
    case TutorialStepType::ShowPanel:
        SetShown(infoPanel, true);
        SetShown(infoPanelHeader, false);
        if (infoText) infoText->SetText(LanguageController::GetString(step.strValue));
        RefreshInfoPanel();
        break;
    case TutorialStepType::ShowInfoPanel:
        SetShown(infoPanel, true);
        SetShown(infoPanelHeader, true);
        if (infoText) infoText->SetText(LanguageController::GetString(step.strValue));
        if (headerText) headerText->SetText(LanguageController::GetString(step.headerValue));
        RefreshInfoPanel();
        break;
    case TutorialStepType::ShowSpecialPanel:
        SetShown(specialPanel, true);
        break;
    case TutorialStepType::FindContraband: {
        contrabandToFind = nullptr;
        const auto& inspected = GameState::saveData().inspectedNpc;
        auto* vehicle = inspected && inspected->vehicleInstance
                            ? inspected->vehicleInstance->GetComponent<Vehicle>()
                            : nullptr;
        if (!vehicle) break;  // no vehicle to search: the step ends only on a found piece of that name
        // The piece found here only guides the arrow; IsFoundContraband decides by name whether
        // the step is done.
        for (const auto& placement : vehicle->activeContrabands)
            if (placement && placement->sceneObject().name() == step.strValue) {
                contrabandToFind = placement;
                break;
            }
        break;
    }
    case TutorialStepType::AddCar:
        if (queueController && step.npcIndex >= 0 && step.npcIndex < static_cast<int>(NPCArray.size()))
            queueController->AddNPCToQueue(NPCArray[static_cast<size_t>(step.npcIndex)]);
        else
            engine::Log::Error("TUTORIAL: no scripted traveller " + std::to_string(step.npcIndex));
        // Runs after a bad index too, so a wrong entry in the script is logged and passed over
        // instead of stalling the tutorial.
        NextStep();
        break;
    case TutorialStepType::WaitForCar:
        // The car may have stopped on the segment before this step began. Its arrival event is
        // then already past, so the state has to be checked here as well as in CarFinishedRiding.
        if (VehicleSplineRider* rider = WatchedRider();
            rider && !rider->driving() && rider->currentSegment == step.carEndSegment)
            NextStep();
        break;
    case TutorialStepType::None:
        break;
    }
}

// Prefers the traveller under inspection and otherwise takes the front of the queue. An inspected
// traveller without a vehicle gives null; the queue is not tried in that case. The caller does not
// own the returned rider.
VehicleSplineRider* TutorialManager::WatchedRider() const {
    const SaveData& save = GameState::saveData();
    std::shared_ptr<QueueEntry> entry = save.inspectedNpc;
    if (!entry && !save.npcQueue.empty()) entry = save.npcQueue.front();
    if (!entry || !entry->vehicleInstance) return nullptr;
    return entry->vehicleInstance->splineRider.get();
}

void TutorialManager::NextStep() {
    if (gone) return;
    contrabandToFind = nullptr;
    currentStepIndex += 1;
    // Everything the old step may have shown is hidden first, since StartStep switches on what the
    // new step needs but does not clear all the rest.
    ShowArrow(false);
    SetShown(infoPanel, false);
    SetShown(infoPanelHeader, false);
    SetShown(specialPanel, false);
    auto sequence = CurrentSequence();
    // In a sequence of three steps, index 2 has just become 3, which fails this test and ends the
    // sequence.
    if (sequence && currentStepIndex < static_cast<int>(sequence->steps.size())) {
        StartStep(CurrentStep());
        return;
    }
    FinishSequence();
}

// StartSequence calls back into this method for an empty sequence. That ends because the index
// rises by one each time and StartSequence finishes once it reaches the length.
void TutorialManager::FinishSequence() {
    EventAnalytics::TutorialSequenceFinished(CurrentSequenceIndex());
    SetCurrentSequenceIndex(CurrentSequenceIndex() + 1);
    // Reported here and not in Finish, so a tutorial that is skipped or was already completed is
    // not counted as finished again.
    if (!sequences || CurrentSequenceIndex() >= sequences->Length()) EventAnalytics::TutorialFinished();
    StartSequence(CurrentSequenceIndex());
}

// Hides the panels without advancing; the current step stays the same.
void TutorialManager::InfoPanelButtonClicked() {
    SetShown(infoPanel, false);
    SetShown(specialPanel, false);
}

// --- The control to press ------------------------------------------------------------------------

void TutorialManager::CopyTutorialButton() {
    const std::string wanted = CurrentStep().strValue;
    // Several enabled markers may share a name; the one enabled first is taken.
    for (const auto& marker : TutorialButton::activeButtons())
        if (marker && marker->btnName == wanted) {
            originalButton = marker;
            break;
        }
    // The control may not be enabled yet. Without a copy, Update calls this method again every
    // frame until a marker of that name turns up.
    if (!originalButton || !mask) return;
    auto* target = originalButton->sceneObject().GetTransform<RectTransform>();
    if (!target) return;
    DropCopy();
    engine::SceneObject& copy = TutorialButtonCopy::Make(*target, *mask);
    buttonToPush = &copy;
    engine::SceneObject& control = originalButton->sceneObject();
    toggleHandler = nullptr;
    // A plain Toggle takes precedence when the control has both kinds. If toggleHandler stays
    // null, the control is treated as a button.
    if (auto* toggle = control.GetComponent<engine::UI::Toggle>()) {
        toggleHandler = toggle;
    } else if (auto* twoImage = control.GetComponent<TwoImageToggle>()) {
        toggleHandler = twoImage;
    }
    // The listeners hold a Ref instead of this, so a press that comes after the manager is
    // destroyed finds it absent and does nothing.
    engine::Ref<TutorialManager> self = this;
    if (toggleHandler) {
        const bool on = toggleHandler.get()->GetComponent<engine::UI::Toggle>()
                            ? control.GetComponent<engine::UI::Toggle>()->isOn()
                            : control.GetComponent<TwoImageToggle>()->isOn;
        auto& toggle = copy.AddComponent<engine::UI::Toggle>();
        // Starts in the control's present state without notifying, so that setting up the copy
        // does not count as a press.
        toggle.SetIsOnWithoutNotify(on);
        toggle.AddListener([self](bool state) {
            if (self) self->TutorialToggleClicked(state);
        });
    } else {
        copy.AddComponent<engine::UI::Button>().AddListener([self] {
            if (!self) return;
            // The control's own actions first, as its press would run them, then the next step.
            if (self->originalButton)
                if (auto* button = self->originalButton->sceneObject().GetComponent<engine::UI::Button>()) button->Press();
            // Tested again because the control's own actions may have destroyed the manager.
            if (self) self->TutorialButtonClicked();
        });
    }
}

void TutorialManager::TutorialButtonClicked() {
    // The old copy and control are cleared before NextStep, because the next step may be a
    // PushButton that fills both again; clearing them afterwards would wipe the new ones.
    DropCopy();
    originalButton = nullptr;
    NextStep();
}

// The copy's new state is ignored: the original control is operated through its own press and
// works out its state itself.
void TutorialManager::TutorialToggleClicked(bool) {
    if (auto* handler = toggleHandler.get()) {
        // A control can carry both toggle kinds, so the pointers are compared to make sure that
        // the one stored by CopyTutorialButton is operated.
        if (auto* twoImage = handler->GetComponent<TwoImageToggle>(); twoImage && handler == twoImage) {
            engine::UI::PointerEventData release;
            twoImage->OnPointerUp(release);
        } else if (auto* toggle = handler->GetComponent<engine::UI::Toggle>()) {
            toggle->Press();
        }
    }
    // Cleared first, since TutorialButtonClicked may start a step that stores a new handler.
    toggleHandler = nullptr;
    TutorialButtonClicked();
}

void TutorialManager::DropCopy() {
    if (buttonToPush) engine::World::Destroy(buttonToPush.get());
    // Cleared at once, so that Update sees there is no copy regardless of when the destruction
    // takes effect.
    buttonToPush = nullptr;
}

void TutorialManager::SetMaskDimmed(bool dimmed) {
    if (!mask) return;
    // Only the alpha changes; the mask object stays active and can go on holding the copy.
    if (auto* image = mask->GetComponent<engine::UI::Image>()) image->color.a = dimmed ? MaskDim : 0.0f;
}

void TutorialManager::RefreshInfoPanel() {
    if (!infoText || !infoPanelRect) return;
    const bool header = infoPanelHeader && infoPanelHeader->activeSelf();
    float h = 0.0f;
    if (header)
        if (auto* rect = infoPanelHeader->GetTransform<RectTransform>()) h = rect->size().y;
    if (auto* textRect = infoText->sceneObject().GetTransform<RectTransform>()) {
        textRect->anchoredPosition.y = -(h + infoTextMargin);
        const float text = infoText->PreferredHeightAt(textRect->size().x);
        textRect->SetSizeWithCurrentAnchors(engine::UI::RectAxis::Vertical, text);  // the whole text shows
        const float buttonHeight = infoPanelButtonRect ? infoPanelButtonRect->size().y : 0.0f;
        infoPanelRect->SetSizeWithCurrentAnchors(engine::UI::RectAxis::Vertical, text + buttonHeight + h + infoTextMargin);
    }
}

// --- Per frame -----------------------------------------------------------------------------------

void TutorialManager::Update() {
    if (gone || !CurrentSequence()) return;
    if (CurrentStep().type == TutorialStepType::PushButton) {
        // Either reference can be empty, because the control is not there yet or one of the
        // objects was destroyed; a fresh copy is then attempted.
        if (!buttonToPush || !originalButton) {
            CopyTutorialButton();
        } else if (auto* target = originalButton->sceneObject().GetTransform<RectTransform>()) {
            // Repeated every frame, since the control may move or change size while the step
            // waits.
            TutorialButtonCopy::Follow(*buttonToPush, *target);
            PointArrowAt(buttonToPush->GetTransform<RectTransform>(), false);
        }
    }
    // While the piece is not yet visible, no arrow points to it.
    if (contrabandToFind && contrabandToFind->visibility == Contraband::Visibility::Visible)
        PointArrowAtWorldPos(contrabandToFind->transform().position(), true);
}

// --- The arrow -----------------------------------------------------------------------------------

void TutorialManager::ShowArrow(bool shown) {
    if (arrow) arrow->sceneObject().SetActive(shown);
}

// The tip touches the middle of the control's edge that faces the middle of the screen, the arrow
// lying straight out from it: a tip on a corner would seem to point at the row next to it.
void TutorialManager::PointArrowAt(const RectTransform* rect, bool reverseArrow) {
    if (!rect) return;
    const engine::UI::Rect r = rect->rect();
    const glm::vec2 c = glm::vec2(rect->TransformPoint(glm::vec3(r.center(), 0.0f)));
    const glm::vec2 half = 0.5f * ScreenSize();
    const glm::vec2 toMiddle = half - c;
    // Compared in halves of the screen, so a wide screen does not favour sideways arrows.
    const bool sideways = half.x > 0.0f && half.y > 0.0f &&
                          std::abs(toMiddle.x) / half.x >= std::abs(toMiddle.y) / half.y;
    glm::vec2 edge = r.center();
    if (sideways) {
        const bool right = c.x > half.x;
        edge.x = right != reverseArrow ? r.x : r.xMax();
        if (right && rect->localScale.x < 0.0f) edge.x = -edge.x;  // a mirrored control
    } else {
        edge.y = c.y > half.y ? r.y : r.yMax();
    }
    const glm::vec2 p = ClampToScreen(glm::vec2(rect->TransformPoint(glm::vec3(edge, 0.0f))));
    AnimateArrow(p, p - c);
}

void TutorialManager::PointArrowAtWorldPos(glm::vec3 worldPos, bool animation) {
    ShowArrow(true);
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !arrow) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPos);
    const glm::vec2 s = ClampToScreen(glm::vec2(screen));
    // The arrow is directed from the piece towards the middle of the screen: on 1920 by 1080, a
    // piece at (300, 200) gives (660, 340). This places the animated arrow on the inner side of
    // the piece.
    const glm::vec2 m = 0.5f * ScreenSize();
    if (animation) {
        AnimateArrow(s, m - s);
        return;
    }
    arrow->SetPosition({s.x, s.y, 0.0f});
    arrow->SetRotation(glm::angleAxis(glm::radians(DegreesOf(m - s) - 90.0f), glm::vec3(0, 0, 1)));
}

void TutorialManager::AnimateArrow(glm::vec2 pos, glm::vec2 dir) {
    ShowArrow(true);
    if (!arrow) return;
    const float length = glm::length(dir);
    const glm::vec2 n = length > 1e-5f ? dir / length : glm::vec2(0.0f);
    arrow->SetRotation(glm::angleAxis(glm::radians(DegreesOf(dir) - 90.0f), glm::vec3(0, 0, 1)));
    const float f = animOffset + 0.5f * std::sin(engine::Time::time() * animSpeed) + 0.5f;
    const float scale = glm::length(glm::vec3(arrow->localToWorldMatrix()[0]));  // animDistance is in canvas units
    const glm::vec2 p = pos + n * animDistance * scale * f;
    arrow->SetPosition({p.x, p.y, 0.0f});
}

void TutorialManager::AnimateSwipeArrow(glm::vec2 pointA, glm::vec2 pointB) {
    if (!arrow) return;
    const float t = engine::Time::time();
    // The fraction of the current second serves as progress: at time 3.25 the arrow is a quarter
    // of the way from pointA to pointB, and it jumps back to pointA every second.
    const float along = std::clamp(t - std::floor(t), 0.0f, 1.0f);
    const glm::vec2 p = pointA + (pointB - pointA) * along;
    arrow->SetPosition({p.x, p.y, 0.0f});
}

// --- Handlers ------------------------------------------------------------------------------------

void TutorialManager::HandleInput(const InputEventData& data) {
    if (!sequences || CurrentSequenceIndex() >= sequences->Length() || !IsCurrent(TutorialStepType::FindContraband))
        return;
    // A gesture that began off the interface reaches the searcher by its own subscription; only
    // those that began on the tutorial's layer are handed on, so each reaches it once.
    if (!data.startedOverUI) return;
    InputEventData copy = data.Copy();
    copy.startedOverUI = false;
    GestureForSearch().Raise(copy);  // the registered searcher takes it while it searches
}

// Compares names, so a piece other than contrabandToFind also counts if its object has the wanted
// name. A null piece gives false.
bool TutorialManager::IsFoundContraband(const TutorialStep& step, const Contraband* contraband) {
    return contraband && step.type == TutorialStepType::FindContraband &&
           contraband->sceneObject().name() == step.strValue;
}

// A reveal or a click completes the step, whichever comes first; the later event is then compared
// with the step that has followed.
void TutorialManager::ContrabandRevealed(Contraband* contraband) {
    if (!gone && CurrentSequence() && IsFoundContraband(CurrentStep(), contraband)) NextStep();
}

void TutorialManager::ContrabandClicked(Contraband* contraband) {
    if (!gone && CurrentSequence() && IsFoundContraband(CurrentStep(), contraband)) NextStep();
}

// The rider is not compared: whichever car ends its ride on the awaited segment completes the
// step.
void TutorialManager::CarFinishedRiding(VehicleSplineRider*, RoadSegment segment) {
    if (IsCurrent(TutorialStepType::WaitForCar) && CurrentStep().carEndSegment == segment) NextStep();
}
