#include "game/UI/Leaderboard/LeaderboardOpener.h"

#include "game/Social/GamesService.h"
#include "game/UI/Leaderboard/LeaderboardView.h"

void LeaderboardOpener::OnEnable() {
    subscription = GamesService::OnShowLeaderboard().Subscribe([this](const std::string& id) {
        if (!screen.IsValid()) return;
        if (auto* view = engine::Instantiate<LeaderboardView>(screen)) view->leaderboardId = id;
    });
}

void LeaderboardOpener::OnDisable() { subscription.Reset(); }
