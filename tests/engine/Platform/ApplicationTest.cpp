/*
 * Tests the application-wide services: which links are passed on to the system, the quit request,
 * and the time that headless frames add up. They are reached through static calls, so a test
 * installs its own link opener or fixed clock first and then looks at the effect.
 */
#include "engine/Platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Stands in for the real opener and notes each link. It only borrows the vector, which must
// outlive every OpenURL call that reaches this opener.
class Recording : public LinkOpener {
public:
    explicit Recording(std::vector<std::string>& opened) : opened(opened) {}
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string>& opened;
};
}  // namespace

TEST(Application, OpenURLPassesWebAndStoreLinksAndRefusesOthers) {
    std::vector<std::string> opened;
    Application::SetLinkOpener(std::make_unique<Recording>(opened));
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"market://details?id=x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"example.org", false},
    };
    for (auto& [url, allowed] : cases) {
        // Starts each row from an empty list, so the size is exactly the number of opens for that
        // link.
        opened.clear();
        Application::OpenURL(url);
        EXPECT_EQ(opened.size(), allowed ? 1u : 0u) << url;
    }
}

TEST(Application, QuitIsARequestTheLoopReads) {
    EXPECT_FALSE(Application::QuitRequested());
    // Quit returns and merely leaves a flag to be read; the process carries on.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
}

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "engine/Loop/Frame.h"

TEST(Application, HeadlessFramesAdvanceTimeAndAFixedClockByTheSameStep) {
    Clock::SetFixed(*Clock::ParseIso8601("2026-12-26T10:00:00Z"));
    int64_t start = Clock::UtcNow();
    HeadlessBackend backend;
    // Sixty frames making one second means a step of 1/60 s. The float time gets a tolerance,
    // while the integer tick count must match exactly.
    for (int i = 0; i < 60; ++i) Frame::Run(backend);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_EQ(Clock::UtcNow() - start, Clock::TicksPerSecond);  // no drift from rounding each frame
}
