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
    bool help = false;
};

enum class ParseResult { Ok, Help, Error };

ParseResult ParseOptions(int argc, char** argv, Options& options, std::string& error);
const char* UsageText();
