#pragma once
// TutorialManager: plays the tutorial script on a first play. Each sequence start writes the save
// record, so a restart resumes at the start of the sequence that was running; only the sequence
// index is saved. While the manager lives the game runs in tutorial mode (GameState::tutorialManager
// is set): the queue spawns nothing by itself, inspections build no regulation row, the save hooks
// write nothing, views show no one-time hints. After the last sequence it marks the tutorial
// finished and destroys itself.
//
// Steps: panels ended by their continue buttons; a control to press, copied above the mask layer
// (the mask blocks the interface under it) with the arrow pointing at it; contraband to find, whose
// gestures reach the searcher through the mask; scripted travellers added to the queue; a vehicle
// to wait for at the end of a road.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/Documents/NPCData.h"
#include "game/InputSystem.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Tutorial/TutorialStep.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/Vehicles/RoadSegment.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

class Contraband;
class VehicleQueueControler;
class VehicleSplineRider;

class TutorialManager : public engine::Component {
public:
    // --- Scene data ----------------------------------------------------------------------------
    std::shared_ptr<const TutorialsList> sequences;
    engine::Ref<VehicleQueueControler> queueController;
    engine::Ref<engine::SceneObject> infoPanelHeader;
    engine::Ref<engine::SceneObject> infoPanel;
    engine::Ref<engine::SceneObject> specialPanel;
    engine::Ref<engine::UI::RectTransform> infoPanelRect;
    engine::Ref<engine::UI::RectTransform> infoPanelButtonRect;
    engine::Ref<engine::SceneObject> mask;  // the copy of the control to press goes under it
    engine::Ref<engine::UI::Text> headerText;
    engine::Ref<engine::UI::Text> infoText;
    float infoTextMargin = 0.0f;  // canvas units between the header (or the top) and the text
    engine::Ref<engine::UI::RectTransform> arrow;  // its tip at the pivot, pointing along -y
    float animSpeed = 1.0f;
    float animDistance = 0.5f;  // canvas units of the bobbing
    float animOffset = 0.1f;
    std::vector<NPCData> NPCArray;  // the scripted travellers
    bool skip = false;              // ends the tutorial at creation; development builds only

    // --- Runtime -------------------------------------------------------------------------------
    int currentStepIndex = 0;
    engine::Ref<TutorialButton> originalButton;
    engine::Ref<engine::SceneObject> buttonToPush;
    engine::Ref<Contraband> contrabandToFind;
    engine::Ref<engine::Component> toggleHandler;  // the targeted toggle (Toggle or TwoImageToggle)

    int CurrentSequenceIndex() const;        // SaveData::tutorialSequenceIndex
    void SetCurrentSequenceIndex(int index);
    std::shared_ptr<TutorialSequence> CurrentSequence() const;  // null past the last one
    TutorialStep CurrentStep() const;        // a step of type None when there is no such step
    bool IsGone() const { return gone; }     // finished and being destroyed
    // What the main scene puts in `skip`: asked for by the program's --skip-tutorial and by test
    // fixtures; kept in the engine context.
    static bool& SkipRequested();
    // Gestures begun on the tutorial's layer during a find step, handed on to the searcher.
    static engine::Signal<const InputEventData&>& GestureForSearch();

    // --- Step machine --------------------------------------------------------------------------
    void StartSequence(int index);
    void StartStep(const TutorialStep& step);
    void NextStep();  // also the continue buttons of the panels
    void InfoPanelButtonClicked();  // hides the panels without going on

    // --- The control to press ------------------------------------------------------------------
    void TutorialButtonClicked();
    void TutorialToggleClicked(bool state);
    void CopyTutorialButton();
    void RefreshInfoPanel();

    // --- The arrow (screen pixels, origin bottom left) -----------------------------------------
    void PointArrowAt(const engine::UI::RectTransform* rect, bool reverseArrow);
    void PointArrowAtWorldPos(glm::vec3 worldPos, bool animation);
    void AnimateArrow(glm::vec2 pos, glm::vec2 dir);
    void AnimateSwipeArrow(glm::vec2 pointA, glm::vec2 pointB);

    // --- Handlers ------------------------------------------------------------------------------
    void HandleInput(const InputEventData& data);
    void ContrabandRevealed(Contraband* contraband);
    void ContrabandClicked(Contraband* contraband);
    void CarFinishedRiding(VehicleSplineRider* rider, RoadSegment segment);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish();            // past the last sequence
    void FinishSequence();    // analytics, next index, next sequence
    void SetMaskDimmed(bool dimmed);
    void DropCopy();
    void ShowArrow(bool shown);
    bool IsCurrent(TutorialStepType type) const;
    static bool IsFoundContraband(const TutorialStep& step, const Contraband* contraband);
    VehicleSplineRider* WatchedRider() const;

    bool gone = false;
    engine::Subscription input;
    engine::Subscription revealed;
    engine::Subscription clicked;
    engine::Subscription carFinished;
};
