#include "game/UI/ScreenStyle.h"

#include "game/Audio/ButtonSound.h"
#include "game/Audio/SFXLibrary.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/LocalizedTMP.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"

using engine::Color;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

UiBuilder ScreenStyle::ViewCanvas(const std::string& name, int sortingOrder, engine::SceneObject* parent) {
    UiBuilder canvas = UiBuilder::Canvas(name, sortingOrder, parent);
    canvas.ScaleWithScreen({ReferenceWidth, ReferenceHeight}, 1.0f);
    return canvas;
}

UiBuilder ScreenStyle::Panel(const UiBuilder& parent, const std::string& name, glm::vec2 size) {
    UiBuilder panel = parent.Child(name);
    panel.At({0.5f, 0.5f}, {0, 0}, size).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Paper).Sliced();
    return panel;
}

UiBuilder ScreenStyle::Layer(const UiBuilder& parent, const std::string& name, Color color, bool raycastTarget) {
    UiBuilder layer = parent.Child(name);
    layer.Stretch().Image(SpriteFactory::Solid(), color, raycastTarget);
    layer.Add<LayoutOverlap>();
    return layer;
}

UiBuilder ScreenStyle::Popup(const UiBuilder& canvas, glm::vec2 size) {
    Layer(canvas, "Dim", Palette::Dim);
    return Panel(canvas, "Panel", size);
}

UiBuilder ScreenStyle::Label(const UiBuilder& parent, const std::string& name, const std::string& key, int fontSize) {
    UiBuilder label = parent.Child(name);
    label.Stretch().Text(key, fontSize);
    label.Add<LocalizedTMP>().stringID = key;
    return label;
}

engine::UI::Text& ScreenStyle::TextAt(const UiBuilder& parent, const std::string& name, const std::string& text,
                                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int fontSize,
                                      engine::TextAnchor align, Color color) {
    UiBuilder label = parent.Child(name);
    label.At(anchor, position, size).Text(text, fontSize, align, color);
    return label.Get<engine::UI::Text>();
}

UiBuilder ScreenStyle::Button(const UiBuilder& parent, const std::string& name, const std::string& labelKey,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, std::function<void()> onClick) {
    UiBuilder button = parent.Child(name);
    button.At(anchor, position, size)
        .Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Button)
        .Sliced()
        .Button(std::move(onClick));
    button.Add<ButtonSound>().sfx = SFXLibrary::Shared();
    Label(button, "Label", labelKey, 36).Get<engine::UI::Text>().color = Color::White();
    return button;
}
