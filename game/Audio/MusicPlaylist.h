#pragma once
// MusicPlaylist: the music loops, synthesized at load from content/audio/music.json.
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Json/Json.h"

class MusicPlaylist {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> musicClips;

    static std::shared_ptr<MusicPlaylist> FromJson(const engine::Json& json);  // {"musicClips": [recipe, ...]}
    static std::shared_ptr<MusicPlaylist> Load(const std::string& path);       // empty when unreadable
    static std::string DefaultPath();                                          // content/audio/music.json
};
