/*
 * Funnels the three severity calls into Write, which echoes the line to stderr when that is on and
 * then raises the signal. The handlers and the echo switch live in the current Context.
 */
#include "engine/Core/Log.h"

#include <cstdio>

#include "engine/Core/Context.h"

namespace engine {

namespace {
struct LogState {
    Signal<LogType, const std::string&> onMessage;
    bool echo = true;
};
LogState& State() { return Context::Current().Get<LogState>(); }
}  // namespace

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }

void Log::Write(LogType type, std::string_view message) {
    LogState& state = State();
    // One owned string serves both uses: "%s" needs a terminated buffer, which a string_view does
    // not promise, and handlers take a const std::string&.
    std::string line(message);
    if (state.echo) {
        const char* prefix = type == LogType::Error ? "error: " : type == LogType::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
    state.onMessage.Raise(type, line);
}

Signal<LogType, const std::string&>& Log::OnMessage() { return State().onMessage; }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace engine
