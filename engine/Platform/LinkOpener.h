#pragma once
// LinkOpener: how the platform opens an address (browser or store). The back end installs one;
// the default only logs.
#include <string>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const std::string& url) = 0;  // url already checked by Application::OpenURL
};

class LoggingLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace engine
