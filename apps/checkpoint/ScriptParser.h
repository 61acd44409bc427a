#pragma once
// ScriptParser: the automation script's text into checked commands, before anything runs.
//
// One command a line, '#' starts a comment, a leading byte-order mark is ignored. The text, its
// lines, frame counts and coordinates have upper bounds, so no script can exhaust memory or
// run for ever.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptCommand {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
};

class ScriptParser {
public:
    static constexpr size_t MaxScriptBytes = 4 * 1024 * 1024;
    static constexpr size_t MaxLineBytes = 4096;
    static constexpr long long MaxWaitFrames = 1'000'000;  // over four hours at 60 frames a second
    static constexpr long long MaxDragFrames = 10'000;     // a drag queues input for every frame
    static constexpr float MaxCoordinate = 100'000.0f;     // pixels, either sign

    // The commands of the whole text; nothing and an error naming the line when one is wrong.
    static std::optional<std::vector<ScriptCommand>> Parse(std::string_view text, std::string& error);
    // Reads at most MaxScriptBytes of the file (devices and pipes included) and parses it.
    static std::optional<std::vector<ScriptCommand>> Load(const std::string& path, std::string& error);

    static bool Number(const std::string& text, float& out);      // a finite coordinate in range
    static bool Whole(const std::string& text, long long& out);   // a whole number, no sign but '-'
};
