#pragma once
// GamesServiceSettings: the "gamesService" section of content/services.json, which tells the local
// stand-in how to answer (there is no network games service).
#include <string>

struct GamesServiceSettings {
    std::string signInResult = "Success";  // Success, Canceled, InternalError, or Never (no answer)
    int answerFrames = 2;                  // frames until a request is answered, at least 1
    std::string leaderboardFile = "leaderboard.json";  // in the persistent data folder

    template <class V>
    void Visit(V& v) {
        v("signInResult", signInResult);
        v("answerFrames", answerFrames);
        v("leaderboardFile", leaderboardFile);
    }

    // Reads the section; a missing file or section keeps the defaults and says why.
    static GamesServiceSettings Load(const std::string& servicesPath);
};
