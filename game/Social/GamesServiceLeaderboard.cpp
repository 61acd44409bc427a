#include "game/Social/GamesServiceLeaderboard.h"

#include "game/Social/GamesService.h"

bool GamesServiceLeaderboard::IsSignedIn() const { return GamesService::IsSignedIn(); }

void GamesServiceLeaderboard::ReportScore(int64_t score, const std::string& leaderboardId) {
    GamesService::ReportScore(score, leaderboardId, nullptr);
}
