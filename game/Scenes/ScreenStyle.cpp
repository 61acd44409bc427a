#include "Scenes/ScreenStyle.h"

#include "Audio/ButtonSound.h"
#include "Audio/SFXLibrary.h"
#include "UI/LocalizedTMP.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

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
    panel.At({0.5f, 0.5f}, {0, 0}, size).Image(SpriteFactory::RoundedRect(64, 64, 16), Color{0.93f, 0.91f, 0.85f, 1})
        .Sliced();
    return panel;
}

UiBuilder ScreenStyle::Label(const UiBuilder& parent, const std::string& name, const std::string& key, int fontSize) {
    UiBuilder label = parent.Child(name);
    label.Stretch().Text(key, fontSize);
    // The key goes in twice: as the first text and as the stringID that LocalizedTMP works from.
    label.Add<LocalizedTMP>().stringID = key;
    return label;
}

UiBuilder ScreenStyle::Button(const UiBuilder& parent, const std::string& name, const std::string& labelKey,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    UiBuilder button = parent.Child(name);
    button.At(anchor, position, size)
        .Image(SpriteFactory::RoundedRect(48, 48, 12), Color{0.25f, 0.45f, 0.7f, 1})
        .Sliced()
        .Button();
    button.Add<ButtonSound>().sfx = SFXLibrary::Shared();
    Label(button, "Label", labelKey, 36).Get<engine::UI::Text>().color = Color::White();
    return button;
}
