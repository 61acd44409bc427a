#pragma once
// AudioSource: one voice the Mixer plays. Plain data the game edits on the main thread; the
// Mixer advances its time and stops it at the end of a clip that does not loop.
#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"

namespace engine {

struct AudioSource {
    std::shared_ptr<const AudioClip> clip;  // null plays nothing
    bool loop = false;
    float volume = 1.0f;                    // linear 0..1
    float pitch = 1.0f;                     // playback speed; 0 or less holds the position
    std::string outputGroup = "Master";     // an AudioMixer group; unknown names go to Master
    bool playing = false;
    double time = 0.0;                      // seconds into the clip

    void Play() { playing = true; time = 0.0; }  // from the start, also when already playing
    void Stop() { playing = false; time = 0.0; }
    void Pause() { playing = false; }
    bool IsPlaying() const { return playing; }
};

}  // namespace engine
