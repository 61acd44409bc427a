/*
 * Creates UI scene objects and sets up their components through chained calls. Canvas and Child
 * make an object with a RectTransform and wrap it; the other chained calls change that target and
 * return the same builder. The builder holds just a pointer, so copies act on one object. Order
 * matters where a call looks for a component added earlier: Sliced and Filled need Image first,
 * and Button and Toggle pick up a graphic that is already there.
 */
#include "engine/UI/UiBuilder.h"

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace engine::UI {

UiBuilder UiBuilder::Canvas(const std::string& name, int sortingOrder, SceneObject* parent) {
    SceneObject& o = SceneObject::Create<RectTransform>(name, parent);
    // The UI:: prefix is needed because inside this class the plain name Canvas finds the
    // builder's own method; the same holds for the other components named like a method.
    o.AddComponent<UI::Canvas>().sortingOrder = sortingOrder;
    o.AddComponent<CanvasScaler>();
    return UiBuilder(o);
}

SceneObject& UiBuilder::EventSystem(const std::string& name) {
    SceneObject& o = SceneObject::Create(name);
    o.AddComponent<UI::EventSystem>();
    return o;
}

UiBuilder UiBuilder::Child(const std::string& name) const {
    return UiBuilder(SceneObject::Create<RectTransform>(name, target));
}

const UiBuilder& UiBuilder::ScaleWithScreen(glm::vec2 referenceResolution, float matchWidthOrHeight) const {
    // Reuses the scaler that Canvas already added; one is added here just for objects wrapped
    // without it.
    CanvasScaler* scaler = target->GetComponent<CanvasScaler>();
    if (!scaler) scaler = &target->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    return *this;
}

const UiBuilder& UiBuilder::Anchors(glm::vec2 min, glm::vec2 max) const {
    rect().SetAnchors(min, max);
    return *this;
}

const UiBuilder& UiBuilder::Pivot(glm::vec2 pivot) const {
    rect().pivot = pivot;
    return *this;
}

const UiBuilder& UiBuilder::Pos(float x, float y) const {
    rect().anchoredPosition = {x, y};
    return *this;
}

const UiBuilder& UiBuilder::Size(float w, float h) const {
    rect().sizeDelta = {w, h};
    return *this;
}

const UiBuilder& UiBuilder::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) const {
    RectTransform& r = rect();
    r.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, position is the offset between matching points: anchor {1, 1}
    // with position {-10, -10} puts the top-right corner 10 units inside the parent's.
    r.pivot = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return *this;
}

const UiBuilder& UiBuilder::Stretch(float left, float bottom, float right, float top) const {
    RectTransform& r = rect();
    r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Insets point inward, while the second offset is measured from the top-right anchor, hence
    // the signs: Stretch(10, 20, 30, 40) passes {10, 20} and {-30, -40}.
    r.SetOffsets({left, bottom}, {-right, -top});
    return *this;
}

const UiBuilder& UiBuilder::Active(bool active) const {
    target->SetActive(active);
    return *this;
}

const UiBuilder& UiBuilder::Image(std::shared_ptr<const Sprite> sprite, Color color, bool raycastTarget) const {
    auto& image = target->AddComponent<UI::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = raycastTarget;
    return *this;
}

const UiBuilder& UiBuilder::Sliced() const {
    // Does nothing without an Image. Sliced and Filled set the same type field, so the later call
    // wins.
    if (auto* image = target->GetComponent<UI::Image>()) image->type = ImageType::Sliced;
    return *this;
}

const UiBuilder& UiBuilder::Filled(FillMethod method, float amount, int origin) const {
    if (auto* image = target->GetComponent<UI::Image>()) {
        image->type = ImageType::Filled;
        image->fillMethod = method;
        image->fillAmount = amount;
        image->fillOrigin = origin;
    }
    return *this;
}

const UiBuilder& UiBuilder::RawImage(std::shared_ptr<const Texture> texture, Color color) const {
    auto& raw = target->AddComponent<UI::RawImage>();
    raw.texture = std::move(texture);
    raw.color = color;
    return *this;
}

const UiBuilder& UiBuilder::Text(const std::string& text, int fontSize, TextAnchor alignment, Color color) const {
    auto& label = target->AddComponent<UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    // Keeps the label from taking pointer hits meant for a control it is drawn over.
    label.raycastTarget = false;
    return *this;
}

const UiBuilder& UiBuilder::Button(std::function<void()> onClick) const {
    auto& button = target->AddComponent<UI::Button>();
    // Without a graphic on the object, targetGraphic keeps its default.
    if (auto* g = target->GetComponent<Graphic>()) button.targetGraphic = g;
    if (onClick) button.AddListener(std::move(onClick));
    return *this;
}

const UiBuilder& UiBuilder::Toggle(bool isOn, std::function<void(bool)> onValueChanged) const {
    auto& toggle = target->AddComponent<UI::Toggle>();
    // Sets just the targetGraphic; the check mark shown while on is the toggle's separate graphic
    // field, left for the caller to assign.
    if (auto* g = target->GetComponent<Graphic>()) toggle.targetGraphic = g;
    // The initial state is set silently and before the listener is added, so building the layout
    // raises no event.
    toggle.SetIsOnWithoutNotify(isOn);
    if (onValueChanged) toggle.AddListener(std::move(onValueChanged));
    return *this;
}

const UiBuilder& UiBuilder::Group(float alpha, bool interactable, bool blocksRaycasts) const {
    auto& group = target->AddComponent<CanvasGroup>();
    group.alpha = alpha;
    group.interactable = interactable;
    group.blocksRaycasts = blocksRaycasts;
    return *this;
}

}  // namespace engine::UI
