#include "engine/UI/Canvas.h"

#include <algorithm>

#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

glm::vec2 Canvas::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
    for (SceneObject* o = sceneObject().parent(); o; o = o->parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

glm::vec2 Canvas::RootSize() const { return ScreenSize() / scaleFactor(); }

RectTransform* Canvas::rectTransform() const { return sceneObject().GetTransform<RectTransform>(); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    ForEachGraphic([&](Graphic& g) { out.push_back(&g); });
    return out;
}

void Canvas::Draw(UiMeshBuilder& builder) const {
    ForEachGraphic([&](Graphic& g) {
        float alpha = CanvasGroup::EffectiveAlpha(g.sceneObject());
        if (alpha <= 0.0f) return;
        builder.Begin(g.transform().localToWorldMatrix(), alpha);
        g.Populate(builder);
    });
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : World::FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    // Found in hierarchy order; the stable sort keeps it among equal sorting orders.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace engine::UI
