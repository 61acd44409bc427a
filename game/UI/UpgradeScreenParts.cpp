#include "game/UI/UpgradeScreenParts.h"

#include "game/UI/BaseView.h"
#include "game/UI/Icons/GameIcons.h"
#include "game/UI/Bind.h"
#include "game/UI/LocalizedTMP.h"
#include "game/UI/ScreenStyle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

engine::UI::Text& UpgradeScreenParts::Value(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, int fontSize, TextAnchor align,
                        Color color) {
    return ScreenStyle::TextAt(parent, name, "", anchor, position, size, fontSize, align, color);
}

void UpgradeScreenParts::Caption(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 size, int fontSize, TextAnchor align,
             Color color) {
    ScreenStyle::TextAt(parent, name, key, anchor, position, size, fontSize, align, color)
        .sceneObject()
        .AddComponent<LocalizedTMP>()
        .stringID = key;
}

engine::UI::Button& UpgradeScreenParts::Action(const UiBuilder& parent, const std::string& name, const std::string& key,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, std::function<void()> action) {
    return ScreenStyle::Button(parent, name, key, anchor, position, size, std::move(action)).Get<engine::UI::Button>();
}

void UpgradeScreenParts::PriceIcon(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                   const std::string& icon) {
    parent.Child(name).At(anchor, position, {48, 48}).Image(GameIcons::Get(icon), Color::White(), false);
}

engine::UI::Image& UpgradeScreenParts::Bar(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, Color fill, UiBuilder* trackOut) {
    UiBuilder track = parent.Child(name);
    track.At(anchor, position, size).Image(SpriteFactory::Solid(), Palette::Track, false);
    UiBuilder filled = track.Child("Fill");
    filled.Stretch().Image(SpriteFactory::Solid(), fill, false).Filled(engine::UI::FillMethod::Horizontal, 0);
    if (trackOut) *trackOut = track;
    return filled.Get<engine::UI::Image>();
}

engine::UI::Button& UpgradeScreenParts::FinishNowButton(const UiBuilder& parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size, std::function<void()> action,
                                    engine::Ref<engine::UI::Text>& price) {
    UiBuilder button = ScreenStyle::Button(parent, name, "bld_finishNow", anchor, position, size, std::move(action));
    UiBuilder label(*button.object().GetChild(0));
    label.Stretch(20, 0, 220, 0);
    PriceIcon(button, "PremiumIcon", {1, 0.5f}, {-150, 0}, "currency_premium");
    price = &Value(button, "Price", {1, 0.5f}, {-20, 0}, {120, 80}, 40, TextAnchor::MiddleLeft, Color::White());
    return button.Get<engine::UI::Button>();
}

engine::UI::Button& UpgradeScreenParts::ArrowButton(const UiBuilder& canvas, const std::string& name, float anchorX, float x, float angle,
                                std::function<void()> clicked) {
    UiBuilder button = canvas.Child(name);
    button.At({anchorX, 0.5f}, {x, 0}, {140, 140}).Image(SpriteFactory::Circle(128), Palette::Button)
        .Button(std::move(clicked));
    UiBuilder arrow = button.Child("Arrow");
    arrow.Stretch(36, 36, 36, 36).Image(SpriteFactory::Triangle(64), Color::White(), false);
    arrow.rect().SetLocalEulerAngles({0, 0, angle});
    return button.Get<engine::UI::Button>();
}

void UpgradeScreenParts::CloseButton(const UiBuilder& panel, const std::string& name, BaseView& view) {
    Action(panel, name, "settings_close", {1, 1}, {-30, -30}, {260, 90}, Bind(view, &BaseView::CloseView, false));
}
