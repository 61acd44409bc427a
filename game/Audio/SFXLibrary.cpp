/*
 * Fills the named effect slots from a JSON object and keeps one library per engine context for
 * shared use. Load reads the file and FromJson walks the slots, so entries in the file that match
 * no slot are ignored.
 */
#include "game/Audio/SFXLibrary.h"

#include "game/Audio/AudioContent.h"
#include "engine/Audio/ClipRecipe.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

std::shared_ptr<SFXLibrary> SFXLibrary::FromJson(const engine::Json& recipes) {
    auto library = std::make_shared<SFXLibrary>();
    if (!recipes.is_object()) {
        engine::Log::Warning("AUDIO: the effect library is not an object of recipes; no effects");
        return library;
    }
    // The slot is passed by reference, so assigning clip writes straight into the library; a
    // malformed recipe stores null there.
    library->ForEachClip([&](const char* name, Clip& clip) {
        auto it = recipes.find(name);
        if (it == recipes.end()) {
            engine::Log::Warning(std::string("AUDIO: no recipe for effect '") + name + "'");
            return;
        }
        clip = AudioContent::SynthesizeRecipe(*it, name);
    });
    return library;
}

std::shared_ptr<SFXLibrary> SFXLibrary::Load(const std::string& path) {
    return FromJson(AudioContent::ReadJsonFile(path));
}

std::string SFXLibrary::DefaultPath() { return AudioContent::ContentPath("audio/sfx.json"); }

namespace {

struct SharedLibrary {
    std::shared_ptr<const SFXLibrary> library;
};

}  // namespace

std::shared_ptr<const SFXLibrary> SFXLibrary::Shared() {
    auto& shared = engine::Context::Current().Get<SharedLibrary>();
    // Load returns a library even when the file is unreadable, so a failed first attempt is kept
    // as well and not repeated on later calls.
    if (!shared.library) shared.library = Load(engine::Application::contentPath() + "/audio/sfx.json");
    return shared.library;
}
