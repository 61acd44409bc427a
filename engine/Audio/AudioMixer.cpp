#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"

namespace engine {

AudioMixer::AudioMixer() { groups[Master] = Group{}; }

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    // Requiring an unused name and an existing parent keeps cycles out of the tree, which the walk
    // in GroupGain needs in order to end.
    if (name.empty() || groups.count(name) || !groups.count(parent)) {
        Log::Warning("AUDIO: cannot add mixer group '" + name + "' under '" + parent + "'");
        return false;
    }
    groups[name] = Group{parent, 0.0f};
    return true;
}

bool AudioMixer::ExposeVolume(const std::string& parameter, const std::string& group) {
    if (!groups.count(group)) {
        Log::Warning("AUDIO: cannot expose '" + parameter + "': no mixer group '" + group + "'");
        return false;
    }
    parameters[parameter] = group;
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) {
        Log::Warning("AUDIO: mixer parameter '" + parameter + "' is not exposed");
        return false;
    }
    // std::clamp would let NaN through, and it would be stored as the volume.
    if (std::isnan(db)) {
        Log::Warning("AUDIO: mixer parameter '" + parameter + "' set to NaN; ignored");
        return false;
    }
    groups[it->second].volumeDb = std::clamp(db, SilentDb, MaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) return false;
    db = groups.at(it->second).volumeDb;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    auto it = groups.find(group);
    if (it == groups.end()) it = groups.find(Master);
    float gain = 1.0f;
    // The tree is built parent first, so the walk ends at Master.
    while (it != groups.end()) {
        // Multiplying gains adds decibels: a group at -20 dB under Master at -20 dB gives 0.1 *
        // 0.1 = 0.01, which is -40 dB.
        gain *= DbToLinear(it->second.volumeDb);
        if (it->second.parent.empty()) break;
        it = groups.find(it->second.parent);
    }
    return gain;
}

float AudioMixer::DbToLinear(float db) {
    // The negated test also catches NaN. At exactly -80 dB the formula would give 0.0001, so
    // silence is a case of its own.
    if (!(db > SilentDb)) return 0.0f;
    return std::pow(10.0f, std::min(db, MaxDb) / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
    if (!(linear > 0.0f)) return SilentDb;
    return std::clamp(20.0f * std::log10(linear), SilentDb, MaxDb);
}

}  // namespace engine
