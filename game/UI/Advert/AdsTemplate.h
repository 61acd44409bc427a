#pragma once
// AdsTemplate: the rewarded-ad object of the main scene (the facade, the mediation back end and
// the local mediation stand-in, with the account settings of content/services.json) and the
// stand-in's full-screen advert.
#include "game/ADS/AdsSettings.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

class AdsTemplate {
public:
    static constexpr const char* Name = "AdsController";
    static constexpr const char* AdvertName = "AdvertView";
    static constexpr int AdvertSortingOrder = 900;  // above every screen, below the toasts

    static engine::SceneObject& Build(const AdsSettings& settings);
    static engine::Template Advert();
};
