#include "engine/UI/Graphic.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace engine::UI {

RectTransform* Graphic::rectTransform() const { return sceneObject().GetTransform<RectTransform>(); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (SceneObject* o = &sceneObject(); o; o = o->parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled()) found = c;  // the outermost one is the root
    return found;
}

bool Graphic::Raycast(glm::vec2 worldPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsWorldPoint(worldPoint)) return false;
    return CanvasGroup::AllowsRaycasts(sceneObject());
}

}  // namespace engine::UI
