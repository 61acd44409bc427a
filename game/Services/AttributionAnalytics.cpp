/*
 * Connects the install-attribution SDK with the player's stored consent, through one registered
 * component per context. Start, a resume and a consent change all lead to AttributionConnect,
 * which reads the choice from the save record each time.
 */
#include "game/Services/AttributionAnalytics.h"

#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "engine/Core/Context.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

struct AttributionStatics {
    engine::Ref<AttributionAnalytics> instance;
};

engine::Ref<AttributionAnalytics>& Registered() {
    return engine::Context::Current().Get<AttributionStatics>().instance;
}

}  // namespace

AttributionAnalytics* AttributionAnalytics::instance() { return Registered().get(); }

void AttributionAnalytics::Awake() {
    // The first component stays registered; a later one destroys its whole scene object before it
    // subscribes.
    if (instance()) {
        engine::World::Destroy(&sceneObject());
        return;
    }
    Registered() = this;
    consentChanged = Events::GPDRConsentChanged.Subscribe([this](bool state) { GPDRChanged(state); });
}

void AttributionAnalytics::Start() {
    if (instance() == this) AttributionConnect();
}

void AttributionAnalytics::OnApplicationPause(bool paused) {
    if (!paused && instance() == this) AttributionConnect();
}

void AttributionAnalytics::OnDestroy() { consentChanged.Reset(); }

// The argument is ignored, so the new choice must be in the save record before the event is
// raised.
void AttributionAnalytics::GPDRChanged(bool) { AttributionConnect(); }

void AttributionAnalytics::AttributionConnect() {
    if (!sdk) return;
    sdk->GetClient(apiKey);
    // The choice goes to the client before Connect.
    if (GameState::saveData().GPDRAccepted) {
        sdk->OptIn();
        sdk->OptOutParameters({"locale", "ip_address"});
    } else {
        sdk->OptOut();
    }
    sdk->SetAppStoreType(AppStoreType::GooglePlay);
    sdk->Connect();
}
