#pragma once
// Command line of the checkpoint program.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;     // stop after this many frames
    std::string dataDir;               // empty: the back end's default
    std::optional<uint32_t> seed;
    std::optional<int64_t> fixedTime;  // UTC ticks
    std::string scriptPath;
    std::string screenshotPath;
    std::string contentDir;
    int windowWidth = 1280;            // --window WxH, in window coordinates
    int windowHeight = 720;
    bool windowSet = false;
    bool skipTutorial = false;         // honoured in development builds only
    bool help = false;
};

enum class ParseResult { Ok, Help, Error };

// Window sizes --window accepts, per side.
inline constexpr int MinWindowSide = 320;
inline constexpr int MaxWindowSide = 16384;

ParseResult ParseOptions(int argc, char** argv, Options& options, std::string& error);
const char* UsageText();
