#pragma once
// ScreenStyle: the shared look of the screens (canvases, popups, panels, buttons, labels), so
// every template places the same parts the same way. Colours come from Palette.
#include <functional>
#include <string>

#include "game/UI/Palette.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiBuilder.h"

class ScreenStyle {
public:
    static constexpr float ReferenceWidth = 1920;
    static constexpr float ReferenceHeight = 1080;

    // A root view canvas scaled from the reference resolution.
    static engine::UI::UiBuilder ViewCanvas(const std::string& name, int sortingOrder, engine::SceneObject* parent);
    static engine::UI::UiBuilder Panel(const engine::UI::UiBuilder& parent, const std::string& name, glm::vec2 size);
    // A dimmed full-screen popup with a centred panel; returns the panel.
    static engine::UI::UiBuilder Popup(const engine::UI::UiBuilder& canvas, glm::vec2 size);
    // A full-area layer meant to lie on (or under) the others: a dimmer, a fade.
    static engine::UI::UiBuilder Layer(const engine::UI::UiBuilder& parent, const std::string& name, engine::Color color,
                                       bool raycastTarget = true);
    // A button with a localized label; the object carries the button, its click sound and the name
    // scripts click.
    static engine::UI::UiBuilder Button(const engine::UI::UiBuilder& parent, const std::string& name,
                                        const std::string& labelKey, glm::vec2 anchor, glm::vec2 position,
                                        glm::vec2 size, std::function<void()> onClick = nullptr);
    // A label that fills its parent and follows the locale.
    static engine::UI::UiBuilder Label(const engine::UI::UiBuilder& parent, const std::string& name,
                                       const std::string& key, int fontSize);
    // A text placed like At(): its pivot on the anchor.
    static engine::UI::Text& TextAt(const engine::UI::UiBuilder& parent, const std::string& name, const std::string& text,
                                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int fontSize,
                                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                                    engine::Color color = Palette::Ink);
};
