#pragma once
// LocalAttributionSdk: our stand-in for the install-attribution SDK; nothing reaches a network.
// It keeps its calls in order, one line each ("Connect", "OptOutParameters locale,ip_address"),
// and logs them; the api key itself is never kept in the trace or logged.
#include <string>
#include <vector>

#include "game/Services/IAttributionSdk.h"

class LocalAttributionSdk final : public IAttributionSdk {
public:
    void GetClient(const std::string& apiKey) override;
    void OptIn() override;
    void OptOut() override;
    void OptOutParameters(const std::vector<std::string>& names) override;
    void SetAppStoreType(AppStoreType type) override;
    void Connect() override;

    const std::vector<std::string>& Calls() const { return calls; }

private:
    void Record(std::string call);
    std::vector<std::string> calls;
};
