/*
 * On waking, counts the listeners in the world and logs a warning when there is more than one.
 */
#include "engine/AudioComponents/AudioListener.h"

#include "engine/Core/Log.h"
#include "engine/Scene/World.h"

namespace engine {

void AudioListener::Awake() {
    if (World::FindObjectsOfType<AudioListener>().size() > 1)
        Log::Warning("AUDIO: more than one audio listener in the scene; keep one on the main camera");
}

}  // namespace engine
