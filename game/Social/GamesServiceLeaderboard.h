#pragma once
// GamesServiceLeaderboard: the inspection's ranking reports go to the platform's games service.
#include "game/Screening/ILeaderboardReporter.h"

class GamesServiceLeaderboard final : public ILeaderboardReporter {
public:
    bool IsSignedIn() const override;
    void ReportScore(int64_t score, const std::string& leaderboardId) override;  // no completion callback
};
