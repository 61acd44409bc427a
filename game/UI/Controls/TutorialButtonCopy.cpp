#include "game/UI/Controls/TutorialButtonCopy.h"

#include <cmath>

#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"

using engine::SceneObject;
using engine::UI::RectTransform;

namespace {

void CopyGraphics(const SceneObject& from, SceneObject& to) {
    if (const auto* image = from.GetComponent<engine::UI::Image>(); image && image->enabled()) {
        auto& copy = to.AddComponent<engine::UI::Image>();
        copy.sprite = image->sprite;
        copy.type = image->type;
        copy.fillMethod = image->fillMethod;
        copy.fillAmount = image->fillAmount;
        copy.fillOrigin = image->fillOrigin;
        copy.fillClockwise = image->fillClockwise;
        copy.color = image->DrawColor();
        copy.raycastTarget = false;
    }
    if (const auto* raw = from.GetComponent<engine::UI::RawImage>(); raw && raw->enabled()) {
        auto& copy = to.AddComponent<engine::UI::RawImage>();
        copy.texture = raw->texture;
        copy.uvRect = raw->uvRect;
        copy.color = raw->DrawColor();
        copy.raycastTarget = false;
    }
    if (const auto* text = from.GetComponent<engine::UI::Text>(); text && text->enabled()) {
        auto& copy = to.AddComponent<engine::UI::Text>();
        copy.font = text->font;
        copy.fontSize = text->fontSize;
        copy.alignment = text->alignment;
        copy.wrap = text->wrap;
        copy.richText = text->richText;
        copy.lineSpacing = text->lineSpacing;
        copy.SetText(text->text());
        copy.color = text->DrawColor();
        copy.raycastTarget = false;
    }
}

void CopyChildren(const SceneObject& from, SceneObject& to) {
    for (size_t i = 0; i < from.childCount(); ++i) {
        const SceneObject* child = from.GetChild(i);
        const auto* rect = child ? child->GetTransform<RectTransform>() : nullptr;
        if (!rect || !child->activeSelf()) continue;
        SceneObject& copy = SceneObject::Create<RectTransform>(child->name(), &to);
        auto* copyRect = copy.GetTransform<RectTransform>();
        copyRect->anchorMin = rect->anchorMin;
        copyRect->anchorMax = rect->anchorMax;
        copyRect->pivot = rect->pivot;
        copyRect->anchoredPosition = rect->anchoredPosition;
        copyRect->sizeDelta = rect->sizeDelta;
        copyRect->localRotation = rect->localRotation;
        copyRect->localScale = rect->localScale;
        CopyGraphics(*child, copy);
        CopyChildren(*child, copy);
    }
}

// World units per local unit along x and y: the lengths of the matrix's first two columns.
glm::vec2 WorldScale(const engine::Transform& t) {
    glm::mat4 m = t.localToWorldMatrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))};
}

}  // namespace

SceneObject& TutorialButtonCopy::Make(const RectTransform& target, SceneObject& parent) {
    SceneObject& copy = SceneObject::Create<RectTransform>(target.sceneObject().name() + "(Clone)", &parent);
    CopyGraphics(target.sceneObject(), copy);
    CopyChildren(target.sceneObject(), copy);
    // The copy is pressed as a whole: one hit area over the target's rect.
    auto* hit = copy.GetComponent<engine::UI::Image>();
    if (!hit) {
        hit = &copy.AddComponent<engine::UI::Image>();
        hit->color = engine::Color{1, 1, 1, 0};
    }
    hit->raycastTarget = true;
    Follow(copy, target);
    return copy;
}

void TutorialButtonCopy::Follow(SceneObject& copy, const RectTransform& target) {
    auto* rect = copy.GetTransform<RectTransform>();
    if (!rect) return;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = target.pivot;
    rect->sizeDelta = target.size();
    rect->localRotation = target.localRotation;
    const glm::vec2 wanted = WorldScale(target);
    const auto* parent = copy.parent();
    const glm::vec2 base = parent ? WorldScale(parent->transform()) : glm::vec2(1.0f);
    auto ratio = [](float a, float b) { return b > 1e-6f ? a / b : a; };
    rect->localScale = {std::copysign(ratio(wanted.x, base.x), target.localScale.x),
                        std::copysign(ratio(wanted.y, base.y), target.localScale.y), 1.0f};
    rect->SetPosition(target.position());
}
