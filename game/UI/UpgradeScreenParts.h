#pragma once
// UpgradeScreenParts: the pieces the base, building and tool screens build their layouts from:
// plain and localized texts, buttons, price icons, bars, the finish-now and arrow buttons.
#include <functional>
#include <string>

#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/UiBuilder.h"
#include "game/UI/Palette.h"

class BaseView;
namespace engine::UI {
class Button;
class Image;
class Text;
}  // namespace engine::UI

class UpgradeScreenParts {
public:
    // A text the view fills in.
    static engine::UI::Text& Value(const engine::UI::UiBuilder& parent, const std::string& name, glm::vec2 anchor,
                                   glm::vec2 position, glm::vec2 size, int fontSize,
                                   engine::TextAnchor align = engine::TextAnchor::MiddleLeft,
                                   engine::Color color = Palette::Ink);
    // A fixed text in the current language.
    static void Caption(const engine::UI::UiBuilder& parent, const std::string& name, const std::string& key,
                        glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int fontSize,
                        engine::TextAnchor align = engine::TextAnchor::MiddleLeft, engine::Color color = Palette::Ink);
    static engine::UI::Button& Action(const engine::UI::UiBuilder& parent, const std::string& name,
                                      const std::string& key, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                      std::function<void()> action);
    // The currency's own icon ("currency_money", "currency_premium") before a price.
    static void PriceIcon(const engine::UI::UiBuilder& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, const std::string& icon);
    // A track with its fill; returns the fill.
    static engine::UI::Image& Bar(const engine::UI::UiBuilder& parent, const std::string& name, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, engine::Color fill,
                                  engine::UI::UiBuilder* trackOut = nullptr);
    // The finish-now button: its label on the left, the premium price on the right.
    static engine::UI::Button& FinishNowButton(const engine::UI::UiBuilder& parent, const std::string& name,
                                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                               std::function<void()> action, engine::Ref<engine::UI::Text>& price);
    static engine::UI::Button& ArrowButton(const engine::UI::UiBuilder& canvas, const std::string& name, float anchorX,
                                           float x, float angle, std::function<void()> clicked);
    static void CloseButton(const engine::UI::UiBuilder& panel, const std::string& name, BaseView& view);
};
