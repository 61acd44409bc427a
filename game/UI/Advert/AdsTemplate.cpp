#include "game/UI/Advert/AdsTemplate.h"

#include <memory>

#include "game/ADS/AdsController.h"
#include "game/UI/Advert/AdvertView.h"
#include "game/ADS/LocalMediationPump.h"
#include "game/ADS/LocalMediationSdk.h"
#include "game/ADS/MediationAdsController.h"
#include "game/UI/Bind.h"
#include "game/UI/GeneratedPictures.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/LocalizedTMP.h"
#include "engine/Scene/World.h"
#include "engine/UI/SpriteFactory.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::UiBuilder;

namespace {

const Color Backdrop{0.04f, 0.05f, 0.08f, 1};

SceneObject& BuildAdvert(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(AdsTemplate::AdvertName, AdsTemplate::AdvertSortingOrder, parent);
    auto& view = canvas.Add<AdvertView>();
    view.viewName = "Advert";
    ScreenStyle::Layer(canvas, "AdvertBackdrop", Backdrop);
    UiBuilder title = ScreenStyle::Label(canvas, "AdvertTitle", "ads_title", 52);
    title.At({0.5f, 1}, {0, -30}, {1200, 80});
    title.Get<engine::UI::Text>().color = Color::White();

    UiBuilder picture = canvas.Child("AdvertPicture");
    picture.At({0.5f, 0.5f}, {0, 20}, {1120, 630}).Image(GeneratedPictures::Poster({0.58f, "Road", ""}));
    UiBuilder band = picture.Child("AdvertCaptionBand");
    band.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 0).Size(0, 120).Image(engine::UI::SpriteFactory::Solid(),
                                                                                   Color{0, 0, 0, 0.45f}, false);
    UiBuilder caption = ScreenStyle::Label(band, "AdvertCaption", "ads_caption", 56);
    caption.Stretch(30, 10, 30, 10);
    caption.Get<engine::UI::Text>().color = Color::White();

    view.countdownText = &ScreenStyle::TextAt(canvas, "AdvertCountdown", "", {0.5f, 0}, {0, 50}, {800, 90}, 44,
                                              engine::TextAnchor::MiddleCenter, Color::White());
    UiBuilder close = ScreenStyle::Button(canvas, "AdvertCloseButton", "ads_close", {0.5f, 0}, {0, 50}, {360, 96},
                                          Bind(view, &AdvertView::Close));
    close.object().SetActive(false);  // after the countdown
    view.closeButton = &close.object();
    return canvas.object();
}

}  // namespace

SceneObject& AdsTemplate::Build(const AdsSettings& settings) {
    auto& object = SceneObject::Create(Name);
    auto sdk = std::make_shared<LocalMediationSdk>(settings, Advert());
    object.AddComponent<LocalMediationPump>().sdk = sdk;
    auto& backEnd = object.AddComponent<MediationAdsController>();
    backEnd.RewardedAdUnitId = settings.rewardedAdUnitId;
    backEnd.MediationSdkKey = settings.sdkKey;
    backEnd.sdk = sdk;
    object.AddComponent<AdsController>();
    return object;
}

engine::Template AdsTemplate::Advert() { return engine::Template(AdvertName, BuildAdvert); }
