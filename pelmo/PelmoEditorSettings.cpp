/*
 * Keeps one settings object per engine context and creates it on the first request.
 */
#include "pelmo/PelmoEditorSettings.h"

#include "engine/Core/Context.h"

namespace Korvane::Pelmo {

namespace {

struct EditorSettingsState {
    std::shared_ptr<PelmoEditorSettings> instance;
};

}  // namespace

PelmoEditorSettings& PelmoEditorSettings::Instance() {
    auto& state = engine::Context::Current().Get<EditorSettingsState>();
    if (!state.instance) {
        state.instance = std::make_shared<PelmoEditorSettings>();
        state.instance->name = "PelmoEditorSettings";
        // Called by hand here; HasInstance stays false until this has run.
        state.instance->OnEnable();
    }
    return *state.instance;
}

// Asking does not create the settings, so this can be used to test for them first.
bool PelmoEditorSettings::HasInstance() {
    const auto& state = engine::Context::Current().Get<EditorSettingsState>();
    return state.instance && state.instance->m_Loaded;
}

}  // namespace Korvane::Pelmo
