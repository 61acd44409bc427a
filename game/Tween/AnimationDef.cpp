#include "game/Tween/AnimationDef.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float q) { return a + q * (b - a); }
float Lerp(float a, float b, float q) { return a + q * (b - a); }

// Any unit vector at right angles to n, for turning between opposite directions.
glm::vec3 Perpendicular(const glm::vec3& n) {
    glm::vec3 axis = std::abs(n.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(axis - glm::dot(axis, n) * n);
}

// Unclamped spherical interpolation of two vectors: the direction turns along the great circle
// from a to b, the length goes linearly. A zero vector has no direction, so that case is a lerp.
glm::vec3 SlerpUnclamped(const glm::vec3& a, const glm::vec3& b, float q) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) return Lerp(a, b, q);
    const glm::vec3 from = a / lengthA;
    const glm::vec3 to = b / lengthB;
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float length = Lerp(lengthA, lengthB, q);
    if (cosine > 0.9999f) return glm::normalize(Lerp(from, to, q)) * length;
    const glm::vec3 side = cosine < -0.9999f ? Perpendicular(from) : glm::normalize(to - cosine * from);
    const float angle = std::acos(cosine) * q;
    return (from * std::cos(angle) + side * std::sin(angle)) * length;
}

glm::vec3 LocalEulerAngles(const engine::Transform& t) { return glm::degrees(glm::eulerAngles(t.localRotation)); }

}  // namespace

void AnimationDef::AnimationStep(float p) {
    const float q = Easings::Interpolate(p, innerEase);
    if (Has(AnimationTarget::Move)) {
        if (engine::Transform* t = transform.get()) {
            const glm::vec3 position = Lerp(moveFrom, moveTo, q);
            if (transformType == TransformType::Global)
                t->SetPosition(position);
            else
                t->localPosition = position;
        }
    }
    if (Has(AnimationTarget::Rotation)) {
        if (engine::Transform* t = transform.get()) t->SetLocalEulerAngles(SlerpUnclamped(eulerFrom, eulerTo, q));
    }
    if (Has(AnimationTarget::Scale)) {
        if (engine::Transform* t = transform.get()) t->localScale = Lerp(scaleFrom, scaleTo, q);
    }
    if (Has(AnimationTarget::AnchoredMove)) {
        if (engine::UI::RectTransform* r = rectTransform.get()) {
            const glm::vec3 position = Lerp(moveFrom, moveTo, q);
            r->anchoredPosition = {position.x, position.y};
        }
    }
    if (Has(AnimationTarget::CanvasGroupAlpha)) {
        if (engine::UI::CanvasGroup* g = canvasGroup.get()) g->alpha = Lerp(alphaFrom, alphaTo, q);
    }
    if (Has(AnimationTarget::GraphicsAlpha)) {
        if (engine::UI::Graphic* g = graphic.get()) g->color.a = Lerp(alphaFrom, alphaTo, q);
    }
}

void AnimationDef::Setup() {
    engine::SceneObject* target = targetObject.get();
    if (!target) return;
    if (Has(AnimationTarget::Move) || Has(AnimationTarget::Scale) || Has(AnimationTarget::Rotation))
        transform = &target->transform();
    if (Has(AnimationTarget::AnchoredMove)) rectTransform = target->GetTransform<engine::UI::RectTransform>();
    if (Has(AnimationTarget::GraphicsAlpha)) graphic = target->GetComponent<engine::UI::Graphic>();
    if (Has(AnimationTarget::CanvasGroupAlpha)) canvasGroup = target->GetComponent<engine::UI::CanvasGroup>();
}

void AnimationDef::PrepareAnim() {
    engine::Transform* t = transform.get();
    if (Has(AnimationTarget::Move) && t) {
        moveFrom = transformType == TransformType::Global ? t->position() : t->localPosition;
        moveTo = moveRelative ? moveFrom + moveValue : moveValue;
    }
    if (Has(AnimationTarget::Rotation) && t) {
        eulerFrom = LocalEulerAngles(*t);
        eulerTo = rotationRelative ? eulerFrom + eulerValue : eulerValue;
    }
    if (Has(AnimationTarget::AnchoredMove)) {
        if (engine::UI::RectTransform* r = rectTransform.get()) {
            moveFrom = {r->anchoredPosition.x, r->anchoredPosition.y, 0.0f};
            moveTo = moveRelative ? moveFrom + moveValue : moveValue;
        }
    }
    if (Has(AnimationTarget::Scale) && t) {
        scaleFrom = t->localScale;
        scaleTo = scaleRelative ? scaleFrom + scaleValue : scaleValue;
    }
    if (Has(AnimationTarget::CanvasGroupAlpha)) {
        if (engine::UI::CanvasGroup* g = canvasGroup.get()) {
            alphaFrom = g->alpha;
            alphaTo = alphaRelative ? alphaFrom + alphaValue : alphaValue;
        }
    }
    if (Has(AnimationTarget::GraphicsAlpha)) {
        if (engine::UI::Graphic* g = graphic.get()) {
            alphaFrom = g->color.a;
            alphaTo = alphaRelative ? alphaFrom + alphaValue : alphaValue;
        }
    }
    // "From" plays from the value to the captured state. The rotation keeps its order, so a
    // rotation always turns from the captured angles to the value.
    if (moveType == MoveType::From) {
        std::swap(moveFrom, moveTo);
        std::swap(scaleFrom, scaleTo);
        std::swap(alphaFrom, alphaTo);
    }
}
