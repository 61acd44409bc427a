#pragma once
// AttributionAnalytics: connects to the install-attribution service with the game's api key on
// the first frame, at every resume from pause and when the data-sharing choice changes, with
// that choice (SaveData::GPDRAccepted) applied. One per scene: a second removes itself.
#include <memory>
#include <string>

#include "game/Services/IAttributionSdk.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

class AttributionAnalytics : public engine::Component {
public:
    static AttributionAnalytics* instance();  // null while none is registered

    std::string apiKey;  // account data from content/services.json
    std::shared_ptr<IAttributionSdk> sdk;

    void AttributionConnect();
    void GPDRChanged(bool state);  // reconnects, whatever the state

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Subscription consentChanged;
};
