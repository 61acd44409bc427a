#pragma once
// AttributionSettings: the "attribution" section of content/services.json.
#include <string>

struct AttributionSettings {
    std::string apiKey;  // account data: never logged

    template <class V>
    void Visit(V& v) {
        v("apiKey", apiKey);
    }

    static AttributionSettings Load(const std::string& servicesPath);  // defaults when missing, says why
};
