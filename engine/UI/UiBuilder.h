#pragma once
// UiBuilder: a fluent way to write UI layouts so that scene builders read like the layout.
//
//   auto hud = UiBuilder::Canvas("HUD", 0).ScaleWithScreen({1920, 1080}, 0.5f);
//   hud.Child("TopBar").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 120)
//      .Image(SpriteFactory::Solid(), Color{0, 0, 0, 0.5f});
//   hud.Child("Play").At({0.5f, 0.1f}, {0, 0}, {320, 96}).Image(rounded).Button([] { ... });
//
// Every call returns the builder of the same object; Child returns the builder of a new child.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Sprite.h"

namespace engine::UI {

class UiBuilder {
public:
    explicit UiBuilder(SceneObject& object) : target(&object) {}

    // A root canvas (RectTransform + Canvas) under parent, or a scene root.
    static UiBuilder Canvas(const std::string& name, int sortingOrder = 0, SceneObject* parent = nullptr);
    static SceneObject& EventSystem(const std::string& name = "EventSystem");
    UiBuilder Child(const std::string& name) const;  // a new UI object, last among the children

    // --- Canvas -----------------------------------------------------------------------------
    const UiBuilder& ScaleWithScreen(glm::vec2 referenceResolution, float matchWidthOrHeight) const;

    // --- Placement --------------------------------------------------------------------------
    const UiBuilder& Anchors(glm::vec2 min, glm::vec2 max) const;
    const UiBuilder& Pivot(glm::vec2 pivot) const;
    const UiBuilder& Pos(float x, float y) const;   // anchoredPosition
    const UiBuilder& Size(float w, float h) const;  // sizeDelta
    // Anchors and pivot at one point of the parent, then position and size.
    const UiBuilder& At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) const;
    // Fill the parent, inset by the given edges.
    const UiBuilder& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) const;
    const UiBuilder& Active(bool active) const;

    // --- Components -------------------------------------------------------------------------
    const UiBuilder& Image(std::shared_ptr<const Sprite> sprite, Color color = Color::White(),
                           bool raycastTarget = true) const;
    const UiBuilder& Sliced() const;  // the image keeps its sprite's border
    const UiBuilder& Filled(FillMethod method, float amount, int origin = 0) const;
    const UiBuilder& RawImage(std::shared_ptr<const Texture> texture, Color color = Color::White()) const;
    const UiBuilder& Text(const std::string& text, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
                          Color color = Color::Black()) const;  // no raycast target
    const UiBuilder& Button(std::function<void()> onClick = nullptr) const;
    const UiBuilder& Toggle(bool isOn, std::function<void(bool)> onValueChanged = nullptr) const;
    const UiBuilder& Group(float alpha = 1.0f, bool interactable = true, bool blocksRaycasts = true) const;

    template <class T, class... Args>
    T& Add(Args&&... args) const { return target->AddComponent<T>(std::forward<Args>(args)...); }
    template <class T>
    T& Get() const { return *target->GetComponent<T>(); }  // must exist
    SceneObject& object() const { return *target; }
    RectTransform& rect() const { return *target->GetTransform<RectTransform>(); }

private:
    SceneObject* target;
};

}  // namespace engine::UI
