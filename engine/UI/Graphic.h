#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text).
//
// A graphic fills its RectTransform's rect. It is drawn when its object is active and the
// component enabled; it can be hit by the pointer when raycastTarget is set and no CanvasGroup
// above it stops raycasts.
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace engine::UI {

class Canvas;
class RectTransform;
class UiMeshBuilder;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;  // null when the object is not a UI object (draws nothing)
    Canvas* canvas() const;                // the root canvas drawing it; null outside one

    // The pointer at a world (canvas screen) point hits this graphic.
    virtual bool Raycast(glm::vec2 worldPoint) const;
    // Adds this graphic's quads in local space; the canvas has set the matrix and alpha.
    virtual void Populate(UiMeshBuilder& builder) const = 0;

    // A colour multiplier set by the selectable driving this graphic (pressed, disabled).
    void SetStateTint(Color tint) { stateTint = tint; }
    Color DrawColor() const { return color * stateTint; }

private:
    Color stateTint = Color::White();
};

}  // namespace engine::UI
