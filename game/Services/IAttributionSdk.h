#pragma once
// IAttributionSdk: the operations the game needs of an install-attribution SDK. The game never
// reads an answer back.
#include <string>
#include <vector>

enum class AppStoreType { GooglePlay = 0 };

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void GetClient(const std::string& apiKey) = 0;  // the client the calls below go to
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual void OptOutParameters(const std::vector<std::string>& names) = 0;
    virtual void SetAppStoreType(AppStoreType type) = 0;
    virtual void Connect() = 0;
};
