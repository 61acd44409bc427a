#pragma once
// IGamesService: the platform's games service (sign-in). Answers come back on a later frame, on
// the main thread, from Update.
#include <functional>

class IGamesService {
public:
    virtual ~IGamesService() = default;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;  // sign the local user in
    virtual bool IsSignedIn() const = 0;
    virtual void Update() = 0;  // once per frame: delivers the answers that are due
};
