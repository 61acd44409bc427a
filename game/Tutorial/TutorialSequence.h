#pragma once
// TutorialSequence: the steps played between two saves of the tutorial.
#include <vector>

#include "game/Tutorial/TutorialStep.h"
#include "engine/Resources/ScriptableObject.h"

class TutorialSequence : public engine::ScriptableObject {
public:
    std::vector<TutorialStep> steps;

    template <class V>
    void Visit(V& v) {
        v("steps", steps);
    }
};
