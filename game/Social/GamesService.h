#pragma once
// GamesService: the platform's games service (sign-in, leaderboard), played by a local stand-in.
//
// Requests are answered on a later frame, on the main thread, by Pump() (called once per frame
// by the GamesServicePump component). Scores are kept in a small JSON file in the data folder;
// the leaderboard "screen" is whatever listens to OnShowLeaderboard.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/Social/GamesServiceSettings.h"
#include "engine/Core/Signal.h"

enum class SignInStatus { Success = 0, Canceled = 1, InternalError = 2 };
enum class UIStatus { Valid = 0, NotAuthorized = 1, InternalError = 2 };

const char* ToString(SignInStatus status);
const char* ToString(UIStatus status);

struct LeaderboardEntry {
    std::string player;
    int64_t score = 0;

    template <class V>
    void Visit(V& v) {
        v("player", player);
        v("score", score);
    }
};

class GamesService {
public:
    static void Configure(const GamesServiceSettings& settings, const std::string& dataFolder);
    static void SetDebugLogEnabled(bool enabled);
    static void Activate();  // become the platform's social service
    static bool IsActive();

    static void Authenticate(std::function<void(SignInStatus)> callback);  // answered by a later Pump
    static bool IsSignedIn();

    // Keeps the best score per leaderboard; callback(true) once stored. Not signed in: false.
    static void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback);
    static void ShowLeaderboardUI(const std::string& leaderboardId, std::function<void(UIStatus)> callback);
    static std::vector<LeaderboardEntry> ReadLeaderboard(const std::string& leaderboardId);

    static engine::Signal<const std::string&>& OnShowLeaderboard();  // leaderboard id to show

    static void Pump();  // delivers the answers that are due this frame
    static size_t PendingAnswers();
};
