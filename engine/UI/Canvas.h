#pragma once
// Canvas: the root of a UI tree drawn over the screen (screen space overlay).
//
// A root canvas (no Canvas above it) covers the whole screen: its RectTransform is the screen
// divided by the scale factor of the CanvasScaler beside it, with (0, 0) at the bottom-left.
// Canvases draw in sortingOrder, lowest first, equal orders in hierarchy order; a canvas nested
// inside another is drawn as part of its parent.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Graphic.h"

namespace engine::UI {

class RectTransform;
class UiMeshBuilder;

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    bool isRootCanvas() const;        // no enabled Canvas on an ancestor
    float scaleFactor() const;        // screen pixels per UI unit (CanvasScaler, else 1)
    glm::vec2 RootSize() const;       // the root rect in UI units: screen / scaleFactor
    RectTransform* rectTransform() const;

    // The enabled graphics of this canvas's tree in drawing order, inactive subtrees skipped.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The same, visited in place (the visit must not change the hierarchy).
    template <class F>
    void ForEachGraphic(F&& visit) const;
    void Draw(UiMeshBuilder& builder) const;  // every visible graphic, in drawing order

    // Active, enabled root canvases of the scene, in drawing order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    static glm::vec2 ScreenSize();  // the Screen the canvases cover, in pixels
};

template <class F>
void Canvas::ForEachGraphic(F&& visit) const {
    sceneObject().Walk(false, [&](const SceneObject& o) {
        o.ForEachComponent<Graphic>([&](Graphic& g) {
            if (g.enabled()) visit(g);
        });
        return true;
    });
}

}  // namespace engine::UI
