// Any bytes as an automation script: parsed or refused with a message, never a crash, and every
// command it accepts keeps within the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto commands = ScriptParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!commands) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& command : *commands) {
        long long frames = 0;
        if (command.name == "wait" && (!ScriptParser::Whole(command.args.at(0), frames) || frames < 0 ||
                                       frames > ScriptParser::MaxWaitFrames))
            std::abort();
        if (command.name == "drag" && (!ScriptParser::Whole(command.args.at(4), frames) || frames < 1 ||
                                       frames > ScriptParser::MaxDragFrames))
            std::abort();
    }
    return 0;
}
