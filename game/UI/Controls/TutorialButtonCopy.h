#pragma once
// TutorialButtonCopy: the stand-in of a targeted control that the player presses above the
// tutorial's mask. It repeats the control's look (rects, images, texts, active children) and is
// hit as one piece; it carries no TutorialButton marker and none of the control's behaviour, so a
// press reaches the control once, through the tutorial.
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"

class TutorialButtonCopy {
public:
    // A copy of target under parent, placed over it at the same size on screen.
    static engine::SceneObject& Make(const engine::UI::RectTransform& target, engine::SceneObject& parent);
    // Moves and sizes the copy to lie over the target again.
    static void Follow(engine::SceneObject& copy, const engine::UI::RectTransform& target);
};
