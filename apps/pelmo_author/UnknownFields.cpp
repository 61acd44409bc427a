#include "UnknownFields.h"

std::string UnknownFields::First(const engine::Json& read, const engine::Json& known, const std::string& path) {
    if (read.is_object() && known.is_object()) {
        for (auto it = read.begin(); it != read.end(); ++it) {
            const std::string field = path.empty() ? it.key() : path + "." + it.key();
            const auto match = known.find(it.key());
            if (match == known.end()) return field;
            if (std::string inner = First(it.value(), *match, field); !inner.empty()) return inner;
        }
    } else if (read.is_array() && known.is_array()) {
        for (size_t i = 0; i < read.size() && i < known.size(); ++i)
            if (std::string inner = First(read[i], known[i], path + "[" + std::to_string(i) + "]"); !inner.empty()) return inner;
    }
    return {};
}
