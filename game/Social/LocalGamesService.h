#pragma once
// LocalGamesService: the stand-in games service. A sign-in always answers, with the configured
// result, on the first Update of a later frame than the request.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Social/IGamesService.h"

class LocalGamesService final : public IGamesService {
public:
    explicit LocalGamesService(bool signInSucceeds = true) : signInSucceeds(signInSucceeds) {}

    void Authenticate(std::function<void(bool success)> done) override;
    bool IsSignedIn() const override { return signedIn; }
    void Update() override;

    size_t PendingAnswers() const { return pending.size(); }

private:
    struct Request {
        int64_t frame;
        std::function<void(bool)> done;
    };
    bool signInSucceeds;
    bool signedIn = false;
    std::vector<Request> pending;
};
