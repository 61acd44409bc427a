#pragma once
// LeaderboardOpener: opens the leaderboard screen when the games service is asked to show it.
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Template.h"

class LeaderboardOpener : public engine::Component {
public:
    engine::Template screen;  // a LeaderboardView template

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription subscription;
};
