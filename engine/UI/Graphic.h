#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text).
//
// A graphic fills its RectTransform's rect. It is drawn when its object is active and the
// component enabled; it can be hit by the pointer when raycastTarget is set and no CanvasGroup
// above it stops raycasts. Its quads are built again only when something they come from changed
// (its rect, colour, matrix, group alpha or its own fields); otherwise the last ones are reused.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/DrawList.h"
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
    // Adds this graphic's quads; the canvas has set the matrix and alpha.
    void Populate(UiMeshBuilder& builder) const;
    void SetVerticesDirty() { meshDirty = true; }  // builds the quads again on the next draw

    // A colour multiplier set by the selectable driving this graphic (pressed, disabled).
    void SetStateTint(Color tint) { stateTint = tint; }
    Color DrawColor() const { return color * stateTint; }

protected:
    void OnDisable() override;  // lets go of the last quads and the textures they hold

    // Builds the quads in local space.
    virtual void PopulateMesh(UiMeshBuilder& builder) const = 0;
    // Compares the graphic's own fields with those of the last build, and remembers them.
    virtual bool MeshInputsChanged() const = 0;

private:
    struct CommonInputs {
        Rect rect;
        Color color;
        glm::mat4 matrix{1.0f};
        float alpha = 1.0f;
        float screenHeight = 0.0f;
        bool operator==(const CommonInputs&) const = default;
    };

    Color stateTint = Color::White();
    mutable bool meshDirty = true;
    mutable CommonInputs lastInputs;
    mutable std::vector<UiQuad> lastQuads;  // in screen pixels, as added last time
};

}  // namespace engine::UI
