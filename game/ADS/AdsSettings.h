#pragma once
// AdsSettings: the "ads" section of content/services.json: the account's SDK key and rewarded ad
// unit, and how the local mediation stand-in behaves (there is no network ad service).
#include <string>

struct AdsSettings {
    std::string sdkKey;            // account data: never logged
    std::string rewardedAdUnitId;
    int loadFrames = 30;           // frames until a load answers, at least 1
    float advertSeconds = 5.0f;    // the advert's countdown before it can be closed
    int failLoads = 0;             // the first n loads fail
    int failShows = 0;             // the first n shows fail to display

    template <class V>
    void Visit(V& v) {
        v("sdkKey", sdkKey);
        v("rewardedAdUnitId", rewardedAdUnitId);
        v("loadFrames", loadFrames);
        v("advertSeconds", advertSeconds);
        v("failLoads", failLoads);
        v("failShows", failShows);
    }

    static AdsSettings Load(const std::string& servicesPath);  // defaults when missing, says why
};
