/*
 * Turns each SDK call into a line of text, which Record both logs and appends to the trace in call
 * order.
 */
#include "game/Services/LocalAttributionSdk.h"

#include "engine/Core/Log.h"

void LocalAttributionSdk::GetClient(const std::string& apiKey) {
    // Only the key's absence is noted, never its text.
    Record(apiKey.empty() ? "GetClient without key" : "GetClient");
}

void LocalAttributionSdk::OptIn() { Record("OptIn"); }
void LocalAttributionSdk::OptOut() { Record("OptOut"); }

void LocalAttributionSdk::OptOutParameters(const std::vector<std::string>& names) {
    std::string call = "OptOutParameters ";
    for (size_t i = 0; i < names.size(); ++i) call += (i ? "," : "") + names[i];
    Record(call);
}

void LocalAttributionSdk::SetAppStoreType(AppStoreType type) {
    Record(type == AppStoreType::GooglePlay ? "SetAppStoreType GooglePlay" : "SetAppStoreType other");
}

void LocalAttributionSdk::Connect() { Record("Connect"); }

void LocalAttributionSdk::Record(std::string call) {
    // Logging comes first because the move below leaves call without a dependable value.
    engine::Log::Info("ATTRIBUTION: " + call);
    calls.push_back(std::move(call));
}
