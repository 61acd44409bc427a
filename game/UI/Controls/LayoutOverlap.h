#pragma once
// LayoutOverlap: marks a UI object that is meant to lie on (or under) the objects around it: a
// dimmer behind a popup, a panel that slides over a tab, markers that follow the world. The
// layout checks leave the pairs it takes part in alone; everything else must not overlap.
#include "engine/Scene/Component.h"

class LayoutOverlap : public engine::Component {
public:
    enum class Kind {
        LiesOnOthers,  // the object and what it holds may lie on anything outside it
        Pile,          // its children lie on each other like a pile of papers: the last is read whole
    };
    Kind kind = Kind::LiesOnOthers;
    // It may also lie wholly outside the window (slid away while hidden); partly outside is
    // still a fault, since then it is cut.
    bool mayHideOffScreen = false;
};
