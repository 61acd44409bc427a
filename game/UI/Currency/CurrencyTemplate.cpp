#include "game/UI/Currency/CurrencyTemplate.h"

#include <string>

#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/Currency/CurrencyAnimation.h"
#include "game/UI/Currency/CurrencyPanel.h"
#include "game/UI/Icons/GameIcons.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr float Rise = 90.0f;  // how far a popup floats up

// One balance: its icon, then the amount.
engine::UI::Text& Balance(const UiBuilder& panel, const std::string& name, const char* icon, float y, Color color) {
    UiBuilder line = panel.Child(name);
    line.At({0, 1}, {10, y}, {300, 60});
    line.Child("Icon").At({0, 0.5f}, {6, 0}, {52, 52}).Image(GameIcons::Get(icon), Color::White(), false);
    return ScreenStyle::TextAt(line, "Amount", "", {0, 0.5f}, {70, 0}, {230, 60}, 40, engine::TextAnchor::MiddleLeft, color);
}

AnimationDef Float(SceneObject& popup) {
    AnimationDef def;
    def.animationFlags = AnimationTarget::AnchoredMove;
    def.targetObject = &popup;
    def.moveType = MoveType::To;
    def.moveFrom = {0.0f, 0.0f, 0.0f};
    def.moveTo = {0.0f, Rise, 0.0f};
    def.Setup();
    return def;
}

AnimationDef FadeOut(SceneObject& popup) {
    AnimationDef def;
    def.animationFlags = AnimationTarget::CanvasGroupAlpha;
    def.targetObject = &popup;
    def.moveType = MoveType::To;
    def.alphaFrom = 1.0f;
    def.alphaTo = 0.0f;
    def.Setup();
    return def;
}

SceneObject& BuildPopup(SceneObject* parent) {
    UiBuilder popup(SceneObject::Create<engine::UI::RectTransform>("CurrencyAnimation", parent));
    popup.At({0, 1}, {0, 0}, {300, 64}).Group(1.0f, false, false);
    popup.Add<LayoutOverlap>();  // it floats over whatever lies above the panel
    popup.object().SetActive(false);
    auto& animation = popup.Add<CurrencyAnimation>();
    for (const char* icon : {"currency_money", "currency_premium", "currency_xp"}) {
        UiBuilder image = popup.Child(std::string("Icon_") + icon);
        image.At({0, 0.5f}, {16, 0}, {52, 52}).Image(GameIcons::Get(icon), Color::White(), false);
        animation.images.push_back(&image.object());
    }
    animation.text = &ScreenStyle::TextAt(popup, "Amount", "", {0, 0.5f}, {80, 0}, {220, 64}, 44,
                                          engine::TextAnchor::MiddleLeft);
    animation.positiveColor = Palette::Good;
    animation.negativeColor = Palette::Bad;
    animation.tween.duration = CurrencyTemplate::PopupSeconds;
    animation.tween.easeFunction = Easings::Functions::QuadraticEaseOut;
    animation.tween.animations.push_back(Float(popup.object()));
    animation.tween.animations.push_back(FadeOut(popup.object()));
    return popup.object();
}

}  // namespace

CurrencyPanel& CurrencyTemplate::Build(const UiBuilder& hud, const engine::Template& shop) {
    UiBuilder panel = hud.Child("CurrencyPanel");
    panel.At({0, 1}, {20, -316}, {320, 150}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Backing).Sliced();
    auto& currency = panel.Add<CurrencyPanel>();
    currency.moneyText = &Balance(panel, "Money", "currency_money", -10, Palette::Gold);
    currency.premiumText = &Balance(panel, "Premium", "currency_premium", -80, Palette::Premium);
    currency.currencyAnimation = Popup();
    currency.shopView = shop;
    // The balances themselves open the shop; the HUD has its own labelled shop button as well.
    if (shop.IsValid()) panel.Button(Bind(currency, &CurrencyPanel::OpenShopPanel));
    // Popups start just under the panel, so they float up over it.
    UiBuilder holder = hud.Child("CurrencyPopups");
    holder.At({0, 1}, {20, -536}, {320, 64});
    currency.animHolder = &holder.object();
    return currency;
}

engine::Template CurrencyTemplate::Popup() { return engine::Template("CurrencyAnimation", BuildPopup); }
