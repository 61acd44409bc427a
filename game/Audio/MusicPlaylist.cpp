/*
 * Builds the list of music clips from JSON, one recipe at a time. The result is never a null
 * pointer: bad input gives an empty or shorter playlist.
 */
#include "game/Audio/MusicPlaylist.h"

#include "game/Audio/AudioContent.h"
#include "engine/Core/Log.h"

std::shared_ptr<MusicPlaylist> MusicPlaylist::FromJson(const engine::Json& json) {
    auto playlist = std::make_shared<MusicPlaylist>();
    if (!json.is_object() || !json.contains("musicClips") || !json["musicClips"].is_array()) {
        engine::Log::Warning("AUDIO: the music playlist has no \"musicClips\" list; no music");
        return playlist;
    }
    int index = 0;
    for (const auto& recipe : json["musicClips"]) {
        // The index counts broken recipes too, so warnings name the position in the file: if the
        // second of three is malformed, it is reported as musicClips[1] and two clips remain.
        auto clip = AudioContent::SynthesizeRecipe(recipe, "musicClips[" + std::to_string(index++) + "]");
        if (clip) playlist->musicClips.push_back(std::move(clip));
    }
    return playlist;
}

std::shared_ptr<MusicPlaylist> MusicPlaylist::Load(const std::string& path) {
    return FromJson(AudioContent::ReadJsonFile(path));
}

std::string MusicPlaylist::DefaultPath() { return AudioContent::ContentPath("audio/music.json"); }
