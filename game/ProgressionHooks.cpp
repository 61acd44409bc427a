/*
 * Looks up the hooks in the current engine context on each call and forwards messages to them.
 */
#include "game/ProgressionHooks.h"

#include "engine/Core/Context.h"

ProgressionHooks& ProgressionHooks::Current() { return engine::Context::Current().Get<ProgressionHooks>(); }

void ProgressionHooks::ShowMessage(const std::string& text, bool showIcon) {
    auto& hook = Current().showMessage;
    if (hook) hook(text, showIcon);
}
