#include "engine/Json/Json.h"

#include <iterator>
#include <string>

namespace engine {

namespace {

// Depth of the deepest array or object, counted on the text so that nothing is built (and
// nothing recurses) for a document we refuse.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth)
                throw JsonError("nesting deeper than " + std::to_string(MaxJsonDepth) + " levels at byte " +
                                std::to_string(i));
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    return Json::parse(text.begin(), text.end());
}

Json TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return Json(Json::value_t::discarded);
    }
}

Json TryParseJson(std::istream& in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Json(Json::value_t::discarded);
    return TryParseJson(text);
}

}  // namespace engine
