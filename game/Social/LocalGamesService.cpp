/*
 * Queues sign-in requests with their frame number and answers those from earlier frames.
 */
#include "game/Social/LocalGamesService.h"

#include <utility>

#include "engine/Core/Time.h"

void LocalGamesService::Authenticate(std::function<void(bool success)> done) {
    pending.push_back({engine::Time::frameCount(), std::move(done)});
}

void LocalGamesService::Update() {
    int64_t frame = engine::Time::frameCount();
    // Due requests leave pending before a callback runs, so a callback may call Authenticate
    // without disturbing the vector being walked.
    std::vector<Request> due;
    std::erase_if(pending, [&](Request& request) {
        if (request.frame >= frame) return false;
        due.push_back(std::move(request));
        return true;
    });
    for (auto& request : due) {
        signedIn = signInSucceeds;
        if (request.done) request.done(signInSucceeds);
    }
}
