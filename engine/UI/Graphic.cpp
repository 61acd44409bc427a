/*
 * Finds a graphic's rect and root canvas, tests pointer hits and keeps its built quads. Populate
 * appends the kept quads while the inputs are unchanged; otherwise the subclass's PopulateMesh
 * builds new ones, which are copied for the next draw.
 */
#include "engine/UI/Graphic.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

RectTransform* Graphic::rectTransform() const { return sceneObject().GetTransform<RectTransform>(); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (SceneObject* o = &sceneObject(); o; o = o->parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled()) found = c;  // the outermost one is the root
    return found;
}

void Graphic::Populate(UiMeshBuilder& builder) const {
    const RectTransform* rt = rectTransform();
    CommonInputs now{rt ? rt->rect() : Rect{}, DrawColor(), builder.Matrix(), builder.Alpha(), builder.ScreenHeight()};
    bool changed = MeshInputsChanged();  // always asked, so it remembers this frame's fields
    if (!changed && !meshDirty && now == lastInputs) {
        builder.Append(lastQuads);
        return;
    }
    // The builder may already hold quads of other graphics, so only those from this index on are
    // kept.
    size_t first = builder.QuadCount();
    PopulateMesh(builder);
    builder.CopyFrom(first, lastQuads);
    lastInputs = now;
    meshDirty = false;
}

void Graphic::OnDisable() {
    lastQuads.clear();
    lastQuads.shrink_to_fit();
    // Without this, enabling the graphic again with equal inputs would append the emptied list and
    // draw nothing.
    meshDirty = true;
}

bool Graphic::Raycast(glm::vec2 worldPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsWorldPoint(worldPoint)) return false;
    return CanvasGroup::AllowsRaycasts(sceneObject());
}

}  // namespace engine::UI
