#pragma once
// ProgressionHooks: the calls the progression rules make into parts of the main scene that are
// wired at start-up (the toast service). Kept in the engine context so every test starts clean;
// an unset hook does nothing, as the toast service does when it is absent.
#include <functional>
#include <string>

struct ProgressionHooks {
    std::function<void(const std::string& text, bool showIcon)> showMessage;  // the toast service

    static ProgressionHooks& Current();
    static void ShowMessage(const std::string& text, bool showIcon);
};
