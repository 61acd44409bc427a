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
    bool nested = false;
    for (SceneObject* o = sceneObject().parent(); o && !nested; o = o->parent())
        o->ForEachComponent<Canvas>([&](const Canvas& c) { nested = nested || c.enabled(); });
    return !nested;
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

namespace {

// Draws o's graphics and then its children's, each world matrix made from its parent's and each
// rect from its parent's rect, the same products localToWorldMatrix() and rect() would compute.
void DrawTree(const SceneObject& o, const glm::mat4& world, const Rect* rect, UiMeshBuilder& builder) {
    o.ForEachComponent<Graphic>([&](Graphic& g) {
        if (!g.enabled()) return;
        float alpha = CanvasGroup::EffectiveAlpha(o);
        if (alpha <= 0.0f) return;
        builder.Begin(world, alpha);
        g.Populate(builder);
    });
    for (size_t i = 0; i < o.childCount(); ++i) {
        const SceneObject& child = *o.GetChild(i);
        if (!child.activeSelf()) continue;
        if (auto* rt = child.GetTransform<RectTransform>()) {
            Rect childRect = rt->RectIn(rect);
            DrawTree(child, world * rt->LocalMatrixIn(rect), &childRect, builder);
        } else {
            DrawTree(child, world * child.transform().LocalMatrix(), nullptr, builder);
        }
    }
}

}  // namespace

void Canvas::Draw(UiMeshBuilder& builder) const {
    const SceneObject& o = sceneObject();
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = rectTransform();
    Rect rect = rt ? rt->rect() : Rect{};
    DrawTree(o, o.transform().localToWorldMatrix(), rt ? &rect : nullptr, builder);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    roots.reserve(16);  // one allocation for a usual scene's canvases
    World::ForEachComponent<Canvas>([&](Canvas& c) {
        if (c.enabled() && c.isRootCanvas()) roots.push_back(&c);
    });
    // Found in hierarchy order, which a stable insertion sort keeps among equal sorting orders
    // (a handful of canvases; std::stable_sort would allocate a buffer every frame).
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && roots[j - 1]->sortingOrder > roots[j]->sortingOrder; --j)
            std::swap(roots[j - 1], roots[j]);
    return roots;
}

}  // namespace engine::UI
