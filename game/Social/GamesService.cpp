#include "game/Social/GamesService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Time.h"
#include "engine/Json/Json.h"
#include "engine/Platform/AtomicFile.h"

namespace {

// Marks the player's own entry on a board; after a change of this text, entries stored under the
// old one would no longer be found.
constexpr const char* LocalPlayer = "You";

// A queued answer; askedInFrame keeps a Pump in the asking frame from counting that frame.
struct PendingAnswer {
    int framesLeft;
    int64_t askedInFrame;
    std::function<void()> deliver;
};

struct GamesServiceState {
    GamesServiceSettings settings;
    std::string dataFolder;
    bool debugLog = false;
    bool active = false;
    bool signedIn = false;
    std::vector<PendingAnswer> pending;
    engine::Signal<const std::string&> onShowLeaderboard;
};

GamesServiceState& State() { return engine::Context::Current().Get<GamesServiceState>(); }

void DebugLog(const std::string& message) {
    if (State().debugLog) engine::Log::Info("SOCIAL: " + message);
}

void Later(std::function<void()> deliver) {
    auto& s = State();
    // The minimum of 1 means a callback never runs inside the call that asked for it, even with
    // answerFrames at 0.
    s.pending.push_back({std::max(s.settings.answerFrames, 1), engine::Time::frameCount(), std::move(deliver)});
}

std::filesystem::path LeaderboardPath() {
    auto& s = State();
    // The file name comes from our own content, but keep it a plain name inside the data folder.
    std::string name = std::filesystem::path(s.settings.leaderboardFile).filename().string();
    // A setting that ends in a slash has no file name part; "a/b.json" is cut to "b.json".
    if (name.empty()) name = "leaderboard.json";
    return std::filesystem::path(s.dataFolder) / name;
}

engine::Json ReadBoards() {
    std::ifstream in(LeaderboardPath());
    if (!in) return engine::Json::object();
    engine::Json json = engine::TryParseJson(in);
    if (json.is_discarded() || !json.is_object()) {
        // Kept aside, as a damaged save is, before the next score writes a fresh board.
        in.close();
        const std::string path = LeaderboardPath().string();
        std::string aside = path + ".bad-" + std::to_string(TimeUtility::Now());
        std::error_code error;
        for (int n = 1; std::filesystem::exists(aside, error); ++n)
            aside = path + ".bad-" + std::to_string(TimeUtility::Now()) + "-" + std::to_string(n);
        std::filesystem::rename(path, aside, error);
        engine::Log::Warning("SOCIAL: " + path + " is not a leaderboard file; starting anew, " +
                             (error ? "and it could not be kept aside (" + error.message() + ")" : "the file is kept as " + aside));
        return engine::Json::object();
    }
    return json;
}

bool WriteBoards(const engine::Json& boards) {
    std::string cause;
    if (engine::AtomicFile::Write(LeaderboardPath().string(), boards.dump(2), &cause)) return true;
    engine::Log::Error("SOCIAL: the score is not kept (" + cause + ")");
    return false;
}

// Reads all boards, changes one and writes all of them back, so the other boards survive.
bool StoreScore(int64_t score, const std::string& leaderboardId) {
    engine::Json boards = ReadBoards();
    std::vector<LeaderboardEntry> entries;
    if (boards.contains(leaderboardId)) {
        try {
            engine::FromJson(boards[leaderboardId], entries, leaderboardId);
        } catch (const engine::JsonError&) {
            // A failed read may have filled part of the list; the unreadable board restarts with
            // just the new score.
            entries.clear();
        }
    }
    auto mine = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.player == LocalPlayer; });
    if (mine == entries.end()) {
        entries.push_back({LocalPlayer, score});
    } else {
        // Only the best score stays: with 120 stored, 90 changes nothing and 150 replaces it. A
        // lower score still counts as stored if the write succeeds.
        mine->score = std::max(mine->score, score);
    }
    boards[leaderboardId] = engine::ToJson(entries);
    return WriteBoards(boards);
}

}  // namespace

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::InternalError: return "InternalError";
    }
    return "InternalError";
}

const char* ToString(UIStatus status) {
    switch (status) {
        case UIStatus::Valid: return "Valid";
        case UIStatus::NotAuthorized: return "NotAuthorized";
        case UIStatus::InternalError: return "InternalError";
    }
    return "InternalError";
}

void GamesService::Configure(const GamesServiceSettings& settings, const std::string& dataFolder) {
    State().settings = settings;
    State().dataFolder = dataFolder;
}

void GamesService::SetDebugLogEnabled(bool enabled) { State().debugLog = enabled; }
void GamesService::Activate() { State().active = true; }
bool GamesService::IsActive() { return State().active; }
bool GamesService::IsSignedIn() { return State().signedIn; }

void GamesService::Authenticate(std::function<void(SignInStatus)> callback) {
    const std::string& result = State().settings.signInResult;
    DebugLog("sign-in requested");
    // Nothing is queued here, so the callback is dropped.
    if (result == "Never") return;  // a service that never answers, for the boot loader's time limit
    // Any other text in the setting counts as InternalError.
    SignInStatus status = result == "Success"    ? SignInStatus::Success
                          : result == "Canceled" ? SignInStatus::Canceled
                                                 : SignInStatus::InternalError;
    Later([status, callback = std::move(callback)] {
        // Set before the callback, which can therefore rely on IsSignedIn. A failed attempt also
        // ends an earlier sign-in.
        State().signedIn = status == SignInStatus::Success;
        DebugLog(std::string("sign-in answered: ") + ToString(status));
        if (callback) callback(status);
    });
}

void GamesService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) {
    Later([score, leaderboardId, callback = std::move(callback)] {
        // Sign-in is checked when the answer is due, so a score reported while an earlier sign-in
        // request is pending can still be stored. When signed out, the file is not touched.
        bool stored = State().signedIn && StoreScore(score, leaderboardId);
        DebugLog("score " + std::to_string(score) + (stored ? " stored" : " not stored"));
        if (callback) callback(stored);
    });
}

void GamesService::ShowLeaderboardUI(const std::string& leaderboardId, std::function<void(UIStatus)> callback) {
    Later([leaderboardId, callback = std::move(callback)] {
        if (!State().signedIn) {
            if (callback) callback(UIStatus::NotAuthorized);
            return;
        }
        // Listeners are told before the caller gets its Valid answer.
        State().onShowLeaderboard.Raise(leaderboardId);
        if (callback) callback(UIStatus::Valid);
    });
}

std::vector<LeaderboardEntry> GamesService::ReadLeaderboard(const std::string& leaderboardId) {
    engine::Json boards = ReadBoards();
    std::vector<LeaderboardEntry> entries;
    if (!boards.contains(leaderboardId)) return entries;
    try {
        engine::FromJson(boards[leaderboardId], entries, leaderboardId);
    } catch (const engine::JsonError& e) {
        engine::Log::Warning(std::string("SOCIAL: ") + e.what());
        entries.clear();
    }
    // Highest score first; entries with equal scores may come in any order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return entries;
}

engine::Signal<const std::string&>& GamesService::OnShowLeaderboard() { return State().onShowLeaderboard; }

void GamesService::Pump() {
    auto& s = State();
    int64_t frame = engine::Time::frameCount();
    std::vector<std::function<void()>> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // The frame test comes first, so the countdown starts in the frame after the request.
        // Asked in frame 10 with 3 frames to wait and one Pump per frame, the answer is delivered
        // in frame 13.
        if (it->askedInFrame < frame && --it->framesLeft <= 0) {
            // The callback is moved out before erase destroys its entry; due keeps the order of
            // asking.
            due.push_back(std::move(it->deliver));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Delivered after the walk: an answer may ask again.
    for (auto& deliver : due) deliver();
}

size_t GamesService::PendingAnswers() { return State().pending.size(); }
