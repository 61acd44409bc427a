#pragma once
// ILeaderboardReporter: the two operations of the games service the inspection uses. The
// games service of the program answers them; without one nothing is reported.
#include <cstdint>
#include <string>

class ILeaderboardReporter {
public:
    virtual ~ILeaderboardReporter() = default;
    virtual bool IsSignedIn() const = 0;
    // Fire and forget: the whole score, no completion callback.
    virtual void ReportScore(int64_t score, const std::string& leaderboardId) = 0;
};
