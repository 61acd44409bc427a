/*
 * Writes the address to the log and opens nothing.
 */
#include "engine/Platform/LinkOpener.h"

#include "engine/Core/Log.h"

namespace engine {

void LoggingLinkOpener::Open(const std::string& url) { Log::Info("APP: open URL " + url); }

}  // namespace engine
