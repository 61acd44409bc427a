#include "engine/Platform/PrefsValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

bool PrefsValues::Read(std::string_view text, std::string* error) {
    values = Json::object();
    try {
        Json parsed = ParseJson(text);
        if (!parsed.is_object()) throw JsonError("expected an object, found " + std::string(parsed.type_name()));
        values = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

std::string PrefsValues::Text() const { return values.dump(2) + "\n"; }

const Json* PrefsValues::Find(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

int PrefsValues::GetInt(const std::string& key, int defaultValue) const {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    if (v->is_number_unsigned()) {
        auto raw = v->get<uint64_t>();
        return raw > static_cast<uint64_t>(INT32_MAX) ? defaultValue : static_cast<int>(raw);
    }
    auto raw = v->get<int64_t>();
    return raw < INT32_MIN || raw > INT32_MAX ? defaultValue : static_cast<int>(raw);
}

float PrefsValues::GetFloat(const std::string& key, float defaultValue) const {
    const Json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    const double raw = v->get<double>();
    // Converting a double beyond the float range is undefined.
    if (!std::isfinite(raw) || std::fabs(raw) > static_cast<double>(std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(raw);
}

std::string PrefsValues::GetString(const std::string& key, const std::string& defaultValue) const {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

bool PrefsValues::Has(const std::string& key) const { return Find(key) != nullptr; }

void PrefsValues::Set(const std::string& key, Json value) { values[key] = std::move(value); }

bool PrefsValues::Erase(const std::string& key) { return values.erase(key) > 0; }

void PrefsValues::Clear() { values = Json::object(); }

}  // namespace engine
