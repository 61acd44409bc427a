#pragma once
// ScreenStyle: the shared look of the placeholder screens (panels, buttons, labels).
#include <string>

#include "engine/UI/UiBuilder.h"

class ScreenStyle {
public:
    static constexpr float ReferenceWidth = 1920;
    static constexpr float ReferenceHeight = 1080;

    // A root view canvas scaled from the reference resolution.
    static engine::UI::UiBuilder ViewCanvas(const std::string& name, int sortingOrder, engine::SceneObject* parent);
    static engine::UI::UiBuilder Panel(const engine::UI::UiBuilder& parent, const std::string& name, glm::vec2 size);
    // A button with a localized label; the object carries the button and its click sound.
    static engine::UI::UiBuilder Button(const engine::UI::UiBuilder& parent, const std::string& name,
                                        const std::string& labelKey, glm::vec2 anchor, glm::vec2 position,
                                        glm::vec2 size);
    static engine::UI::UiBuilder Label(const engine::UI::UiBuilder& parent, const std::string& name,
                                       const std::string& key, int fontSize);
};
