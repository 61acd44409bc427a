#pragma once
// AudioMixer: named groups in a tree under "Master", each with a volume in decibels, and float
// parameters exposed by name that drive a group's volume. 0 dB is unchanged, -80 dB or less is
// silent; values are clamped to -80..20 dB.
#include <map>
#include <string>

namespace engine {

class AudioMixer {
public:
    static constexpr float SilentDb = -80.0f;
    static constexpr float MaxDb = 20.0f;
    static constexpr const char* Master = "Master";

    AudioMixer();  // holds the Master group only

    bool AddGroup(const std::string& name, const std::string& parent = Master);  // false when taken or no parent
    bool HasGroup(const std::string& name) const { return groups.count(name) != 0; }
    bool ExposeVolume(const std::string& parameter, const std::string& group);   // false when no such group

    bool SetFloat(const std::string& parameter, float db);  // false (with a warning) when not exposed or NaN
    bool GetFloat(const std::string& parameter, float& db) const;  // false when not exposed

    float GroupGain(const std::string& group) const;  // linear, parents included; unknown: Master's

    static float DbToLinear(float db);  // -80 dB and below give 0
    static float LinearToDb(float linear);  // 0 gives -80 dB

private:
    struct Group {
        std::string parent;  // empty for Master
        float volumeDb = 0.0f;
    };
    std::map<std::string, Group> groups;
    std::map<std::string, std::string> parameters;  // name -> group
};

}  // namespace engine
