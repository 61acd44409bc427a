#pragma once
// ProgressionHooks: the one way gameplay logic reaches the presentation (the toast service), which
// the main scene wires at start-up; gameplay logic includes no UI header. Kept in the engine context
// so every test starts clean; an unset hook does nothing, as the toast service does when absent.
#include <functional>
#include <string>

struct ProgressionHooks {
    std::function<void(const std::string& text, bool showIcon)> showMessage;  // the toast service

    static ProgressionHooks& Current();
    static void ShowMessage(const std::string& text, bool showIcon);
};
