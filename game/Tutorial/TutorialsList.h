#pragma once
// TutorialsList: the tutorial script, its sequences in playing order.
#include <memory>
#include <vector>

#include "game/GameState/GameState.h"
#include "game/Tutorial/TutorialSequence.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

class TutorialsList : public engine::ScriptableObject {
public:
    std::vector<engine::AssetRef<TutorialSequence>> sequences;

    std::shared_ptr<TutorialSequence> operator[](int i) const { return sequences.at(static_cast<size_t>(i)).Lock(); }
    int Length() const { return static_cast<int>(sequences.size()); }
    // The saved sequence index is at or past the last sequence.
    bool TutorialFinished() const { return GameState::saveData().tutorialSequenceIndex >= Length(); }

    template <class V>
    void Visit(V& v) {
        v("sequences", sequences);
    }
};
