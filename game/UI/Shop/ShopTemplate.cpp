#include "game/UI/Icons/GameIcons.h"
#include "game/UI/Shop/ShopTemplate.h"

#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Shop/AdButton.h"
#include "game/UI/Shop/ShopButton.h"
#include "game/UI/Shop/ShopView.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr glm::vec2 OfferSize{300, 400};

UiBuilder LocalizedText(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, int fontSize, Color color = Palette::Ink) {
    UiBuilder label = ScreenStyle::Label(parent, name, key, fontSize);
    label.At(anchor, position, size);
    label.Get<engine::UI::Text>().color = color;
    return label;
}

// A small premium-currency mark beside a price.
void PremiumMark(const UiBuilder& parent, glm::vec2 position) {
    parent.Child("PremiumMark").At({0.5f, 0}, position, {40, 40}).Image(GameIcons::Get("currency_premium"), Color::White(), false);
}

// The offer: ribbon on top, the coin pile, the money received and the premium price.
SceneObject& BuildOffer(SceneObject* parent) {
    UiBuilder card(SceneObject::Create<engine::UI::RectTransform>(ShopTemplate::ButtonName, parent));
    card.At({0.5f, 0.5f}, {0, 0}, OfferSize).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Bar).Sliced();
    auto& button = card.Add<ShopButton>();
    card.Button(Bind(button, &ShopButton::Buy));

    UiBuilder ribbon = card.Child("Ribbon");
    ribbon.At({0.5f, 1}, {0, -12}, {260, 52}).Image(SpriteFactory::RoundedRect(32, 32, 8), Palette::Gold).Sliced();
    LocalizedText(ribbon, "RibbonLabel", "shop_best", {0.5f, 0.5f}, {0, 0}, {250, 48}, 30);
    button.ribbon = &ribbon.object();

    UiBuilder icon = card.Child("Icon");
    icon.At({0.5f, 1}, {0, -76}, {170, 170}).Image(nullptr, Color::White(), false);
    button.icon = &icon.Get<engine::UI::Image>();
    button.valueText = &ScreenStyle::TextAt(card, "Value", "", {0.5f, 0}, {0, 92}, {280, 60}, 44,
                                            TextAnchor::MiddleCenter, Palette::Gold);
    UiBuilder price = card.Child("Price");
    price.At({0.5f, 0}, {0, 20}, {260, 64}).Image(SpriteFactory::RoundedRect(32, 32, 8), Palette::Button).Sliced();
    PremiumMark(price, {-80, 12});
    button.coinsPriceText = &ScreenStyle::TextAt(price, "PriceText", "", {0.5f, 0.5f}, {24, 0}, {160, 56}, 38,
                                                 TextAnchor::MiddleCenter, Color::White());
    return card.object();
}

// The free premium currency: the get button while the grant is ready, else the wait panel.
void FreeCurrencyRow(const UiBuilder& panel, const std::shared_ptr<const ShopCatalog>& catalog) {
    UiBuilder row = panel.Child("FreeCurrency");
    row.At({0.5f, 0}, {0, 150}, {1300, 130}).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Bar).Sliced();
    auto& ad = row.Add<AdButton>();
    ad.shopCatalog = catalog;
    LocalizedText(row, "FreeTitle", "shop_free", {0, 0.5f}, {30, 0}, {420, 100}, 38, Color::White())
        .Get<engine::UI::Text>()
        .alignment = TextAnchor::MiddleLeft;
    PremiumMark(row, {-170, 45});
    ad.amount = &ScreenStyle::TextAt(row, "FreeAmount", "", {0.5f, 0.5f}, {-80, 0}, {120, 80}, 44,
                                     TextAnchor::MiddleLeft, Palette::Premium);
    ad.getButton = &ScreenStyle::Button(row, "ShopAdButton", "shop_watchAd", {1, 0.5f}, {-30, 0}, {520, 100},
                                        Bind(ad, &AdButton::ButtonClicked))
                        .Get<engine::UI::Button>();
    UiBuilder wait = row.Child("WaitPanel");
    wait.At({1, 0.5f}, {-30, 0}, {520, 100});
    LocalizedText(wait, "WaitLabel", "shop_nextFree", {0, 0.5f}, {0, 0}, {300, 90}, 30, Color::White());
    ad.timeText = &ScreenStyle::TextAt(wait, "WaitTime", "", {1, 0.5f}, {0, 0}, {210, 90}, 40, TextAnchor::MiddleRight,
                                       Palette::Gold);
    ad.waitPanel = &wait.object();
}

SceneObject& BuildShop(SceneObject* parent, const std::shared_ptr<const ShopCatalog>& catalog) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(ShopTemplate::Name, 20, parent);
    auto& view = canvas.Add<ShopView>();
    view.viewName = "Shop";
    view.shopCatalog = catalog;
    view.premiumButtonTemplate = ShopTemplate::OfferButton();
    UiBuilder panel = ScreenStyle::Popup(canvas, {1500, 960});
    LocalizedText(panel, "ShopTitle", "shop_title", {0.5f, 1}, {0, -30}, {1000, 80}, 56);
    LocalizedText(panel, "ShopHint", "shop_hint", {0.5f, 1}, {0, -110}, {1300, 50}, 32, Palette::Faint);

    UiBuilder holder = panel.Child("Offers");
    holder.At({0.5f, 1}, {0, -180}, {1340, OfferSize.y});
    auto& layout = holder.Add<MyLayout>();
    layout.horizontalAligment = HorizontalAligment::Center;
    layout.spacing = {20, 0};
    layout.autoRefresh = true;
    view.buttonsHolder = &holder.object();
    view.premiumButton = BuildOffer(&holder.object()).GetComponent<ShopButton>();

    FreeCurrencyRow(panel, catalog);
    ScreenStyle::Button(panel, "ShopCloseButton", "settings_close", {0.5f, 0}, {0, 30}, {320, 90},
                        Bind(view, &BaseView::CloseView, false));
    return canvas.object();
}

}  // namespace

engine::Template ShopTemplate::Shop(std::shared_ptr<const ShopCatalog> catalog) {
    return engine::Template(Name, [catalog](SceneObject* parent) -> SceneObject& {
        auto shown = catalog ? catalog : engine::Resources::Load<ShopCatalog>("ShopCatalog");
        return BuildShop(parent, shown);
    });
}

engine::Template ShopTemplate::OfferButton() {
    return engine::Template(ButtonName, BuildOffer);
}
