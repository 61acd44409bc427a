#pragma once
// Log: the debug log. Plain messages, warnings and errors go to every sink and to OnMessage.
// Lines are tagged by subsystem by their callers ("SAVE: ...", "[ADS] - ...").
#include <string>
#include <string_view>

#include "engine/Core/Signal.h"

namespace engine {

enum class LogType { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogType type, std::string_view message);

    static Signal<LogType, const std::string&>& OnMessage();  // every line, after it is written
    static void SetEchoToStderr(bool echo);                  // default: on
};

}  // namespace engine
