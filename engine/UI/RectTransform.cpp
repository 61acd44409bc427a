/*
 * Works out where a UI rectangle lies from its parent's rectangle. rect() and LocalMatrix() climb
 * the parents on each call, while RectIn() and LocalMatrixIn() take a parent rect the caller
 * already has. A driving canvas ends the climb: its size and scale replace the anchors, and
 * SetPosition() and SetSizeWithCurrentAnchors() then do nothing. Corners, bounds and hit tests
 * build on the rect and the matrices.
 */
#include "engine/UI/RectTransform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"

namespace engine::UI {

namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// The canvas that drives this rect: an enabled root canvas on the same object.
const Canvas* DrivingCanvas(const RectTransform& rt) {
    const Canvas* canvas = rt.GetComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = sceneObject().parent();
    return p ? p->GetTransform<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::size() const { return rect().size(); }

Rect RectTransform::rect() const {
    if (const Canvas* canvas = DrivingCanvas(*this)) return RectIn(nullptr, canvas);
    Rect parent;
    return RectIn(ParentRectInto(parent), nullptr);
}

const Rect* RectTransform::ParentRectInto(Rect& out) const {
    RectTransform* p = parentRect();
    if (!p) return nullptr;
    out = p->rect();
    return &out;
}

// Example on one axis: a parent 200 wide, anchors 0.25 and 0.75 and sizeDelta 10 give 200 * 0.5 +
// 10 = 110; with pivot 0.5 the rect starts at x = -55. Without a parent rect the size is sizeDelta
// alone.
Rect RectTransform::RectIn(const Rect* parent, const Canvas* driving) const {
    if (driving) {
        glm::vec2 s = driving->RootSize();
        return {0.0f, 0.0f, s.x, s.y};
    }
    glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.0f);
    glm::vec2 s = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::RectIn(const Rect* parent) const { return RectIn(parent, DrivingCanvas(*this)); }

glm::vec2 RectTransform::AnchorOrigin(const Rect* parent) const {
    if (!parent) return glm::vec2(0.0f);
    // The pivot follows the anchor span: at the same fraction of it as the pivot of the rect.
    glm::vec2 anchorPoint = Lerp(anchorMin, anchorMax, pivot);
    // The parent's rect is measured from its own pivot: 200 wide with pivot 0.5 starts at -100, so
    // an anchor point of 0.25 lands at -100 + 50 = -50.
    return parent->min() + parent->size() * anchorPoint;
}

glm::vec2 RectTransform::AnchorOrigin() const {
    Rect parent;
    return AnchorOrigin(ParentRectInto(parent));
}

void RectTransform::SetPosition(const glm::vec3& world) {
    if (DrivingCanvas(*this)) return;  // the screen decides
    Transform* p = parent();
    glm::vec3 local = p ? p->InverseTransformPoint(world) : world;
    anchoredPosition = glm::vec2(local) - AnchorOrigin();
    // LocalMatrixIn() takes only z from here; x and y come from anchoredPosition.
    localPosition = local;
}

glm::mat4 RectTransform::LocalMatrix() const {
    if (DrivingCanvas(*this)) return LocalMatrixIn(nullptr);
    Rect parent;
    return LocalMatrixIn(ParentRectInto(parent));
}

glm::mat4 RectTransform::LocalMatrixIn(const Rect* parent) const {
    if (const Canvas* canvas = DrivingCanvas(*this)) {
        float s = canvas->scaleFactor();
        return glm::scale(glm::mat4(1.0f), glm::vec3(s, s, 1.0f));
    }
    glm::vec3 position(AnchorOrigin(parent) + anchoredPosition, localPosition.z);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(localRotation);
    // Scale applies first, then rotation, then the move, so the rect scales and turns about its
    // pivot, the local origin.
    return glm::scale(m, localScale);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    glm::mat4 m = localToWorldMatrix();
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
    return corners;
}

Rect RectTransform::WorldRect() const {
    std::array<glm::vec3, 4> c = GetWorldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
    glm::mat4 inverse = worldToLocalMatrix();
    // Testing in local space lets a rotated rect use the plain axis-aligned test; the local z is
    // dropped.
    glm::vec4 local = inverse * glm::vec4(world, 0.0f, 1.0f);
    return rect().Contains(glm::vec2(local));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    if (DrivingCanvas(*this)) return;  // the screen decides
    RectTransform* p = parentRect();
    glm::vec2 parentSize = p ? p->size() : glm::vec2(0.0f);
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    // Solves the size formula of RectIn() for sizeDelta: 110 wanted in a 200 wide parent with an
    // anchor span of 0.5 gives 10.
    sizeDelta[i] = value - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }

void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
    // Undoes offsetMin() and offsetMax(), and needs the new sizeDelta first. Offsets 10 and -10
    // with pivot 0.5 give sizeDelta -20 and anchoredPosition 0, an inset of 10 on each side when
    // the anchors span the parent.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

}  // namespace engine::UI
