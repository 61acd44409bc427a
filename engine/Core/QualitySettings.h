#pragma once
// QualitySettings: the engine's quality level, an index into a short fixed list of named levels
// (Low, Medium, High). Content reads it to pick its own detail; the state lives in the engine
// context, so each test starts at the default.
#include <string>

namespace engine {

class QualitySettings {
public:
    static constexpr int LevelCount = 3;
    static constexpr int DefaultLevel = 2;  // High: the game's full looks

    static int GetQualityLevel();
    static void SetQualityLevel(int level);  // clamped to 0 .. LevelCount - 1
    static std::string LevelName(int level);  // "" outside the list
};

}  // namespace engine
