#pragma once
// GamesServicePump: hosts the local games service in the scene. It reads the service's settings
// from content/services.json when it wakes and delivers the service's answers once per frame.
// The boot scene makes it survive scene loads; a second pump removes itself.
#include "engine/Scene/Component.h"

class GamesServicePump : public engine::Component {
public:
    int ExecutionOrder() const override { return -400; }  // answers land before the game's Update

protected:
    void Awake() override;
    void Update() override;
};
