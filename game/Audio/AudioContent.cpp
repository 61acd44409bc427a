#include "game/Audio/AudioContent.h"

#include <fstream>

#include "engine/Audio/ClipRecipe.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

std::string AudioContent::ContentPath(const std::string& relative) {
    const std::string& folder = engine::Application::contentPath();
    return (folder.empty() ? std::string(CHECKPOINT_CONTENT_DIR) : folder) + "/" + relative;
}

engine::Json AudioContent::ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("AUDIO: cannot read '" + path + "'");
        return nullptr;
    }
    engine::Json json = engine::TryParseJson(in);
    // The parser reports bad syntax through a discarded value; callers get plain null instead, the
    // same as for an unreadable file.
    if (json.is_discarded()) {
        engine::Log::Warning("AUDIO: '" + path + "' is not valid JSON");
        return nullptr;
    }
    return json;
}

std::shared_ptr<const engine::AudioClip> AudioContent::SynthesizeRecipe(const engine::Json& recipe,
                                                                        const std::string& what) {
    engine::ClipRecipe parsed;
    try {
        engine::FromJson(recipe, parsed, what);
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("AUDIO: recipe '" + what + "' is malformed: " + error.what());
        return nullptr;
    }
    // A nameless recipe takes its caller's label, such as musicClips[0].
    if (parsed.name.empty()) parsed.name = what;
    return engine::Synthesize(parsed);
}
