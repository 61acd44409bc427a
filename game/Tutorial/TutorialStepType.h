#pragma once
// TutorialStepType: what a tutorial step does and what ends it (stored as int).
enum class TutorialStepType : int {
    None = 0,              // waits for NextStep
    PushButton = 1,        // the player presses the copy of the control named strValue
    ShowPanel = 2,         // text panel, ended by its continue button
    ShowInfoPanel = 3,     // text panel with a header, ended by its continue button
    ShowSpecialPanel = 4,  // the special panel, ended by its continue button
    FindContraband = 5,    // ends when the placement named strValue is revealed or tapped
    AddCar = 6,            // adds a scripted traveller to the queue and goes on at once
    WaitForCar = 7,        // ends when a vehicle reaches the end of carEndSegment
};
