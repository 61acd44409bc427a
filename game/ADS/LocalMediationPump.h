#pragma once
// LocalMediationPump: delivers the local mediation stand-in's answers once per frame, on the ads
// object, before the game's Update.
#include <memory>

#include "game/ADS/LocalMediationSdk.h"
#include "engine/Scene/Component.h"

class LocalMediationPump : public engine::Component {
public:
    std::shared_ptr<LocalMediationSdk> sdk;
    int ExecutionOrder() const override { return -400; }

protected:
    void Update() override {
        if (sdk) sdk->Pump();
    }
};
