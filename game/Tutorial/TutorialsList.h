#pragma once
// TutorialsList: the tutorial script asset. For now it only knows how many sequences it has,
// which is what the views ask before showing a one-time hint.
#include "game/GameState/GameState.h"
#include "engine/Resources/ScriptableObject.h"

class TutorialsList : public engine::ScriptableObject {
public:
    int sequenceCount = 0;

    int Length() const { return sequenceCount; }
    bool TutorialFinished() const { return GameState::saveData().tutorialSequenceIndex >= Length(); }
};
