#pragma once
// Reading sound recipes from content/: shared by the effect library and the music playlist.
#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Json/Json.h"

class AudioContent {
public:
    static std::string ContentPath(const std::string& relative);  // under the content folder
    static engine::Json ReadJsonFile(const std::string& path);    // null (with a warning) when unreadable
    // The clip of one recipe; null with a warning naming `what` when the recipe is malformed.
    static std::shared_ptr<const engine::AudioClip> SynthesizeRecipe(const engine::Json& recipe, const std::string& what);
};
