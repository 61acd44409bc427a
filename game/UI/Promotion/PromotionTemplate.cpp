#include "game/UI/Promotion/PromotionTemplate.h"

#include "game/UI/Promotion/InHouseAdPanel.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::UiBuilder;

namespace {

SceneObject& BuildPanel(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(PromotionTemplate::Name, 30, parent);
    auto& view = canvas.Add<InHouseAdPanel>();
    view.viewName = "InHouseAd";
    view.keepPreviousView = true;  // the HUD shows through the dimmer
    UiBuilder panel = ScreenStyle::Popup(canvas, {1300, 980});
    UiBuilder title = ScreenStyle::Label(panel, "PromoTitle", "promo_title", 52);
    title.At({0.5f, 1}, {0, -24}, {1200, 80});

    UiBuilder picture = panel.Child("PromoPicture");
    picture.At({0.5f, 1}, {0, -116}, {1120, 630}).Image(nullptr, Color::White(), false);
    view.image1 = &picture.Get<engine::UI::Image>();
    UiBuilder band = picture.Child("CaptionBand");
    band.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 0).Size(0, 110).Image(engine::UI::SpriteFactory::Solid(),
                                                                                   Color{0, 0, 0, 0.45f}, false);
    view.caption = &ScreenStyle::TextAt(band, "PromoCaption", "", {0.5f, 0.5f}, {0, 0}, {1080, 100}, 60,
                                        engine::TextAnchor::MiddleCenter, Color::White());

    ScreenStyle::Button(panel, "PromoOpenButton", "promo_open", {0.5f, 0}, {-220, 40}, {520, 110},
                        Bind(view, &InHouseAdPanel::OpenLink));
    ScreenStyle::Button(panel, "PromoCloseButton", "settings_close", {0.5f, 0}, {300, 40}, {320, 110},
                        Bind(view, &BaseView::CloseView, false));
    return canvas.object();
}

}  // namespace

engine::Template PromotionTemplate::Panel() { return engine::Template(Name, BuildPanel); }
