#include "engine/Json/Json.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The lenient parse writes an unreadable value into the text as a string with this start, and
// turns it into a binary value (which no JSON text can hold) once the text is parsed.
constexpr std::string_view UnreadableMark = "\x01unreadable\x01";
constexpr std::string_view UnreadableMarkEscaped = "\\u0001unreadable\\u0001";

// The index just past the string that starts at text[start] (a '"').
size_t StringEnd(std::string_view text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return text.size();
}

// The index just past the array or object that starts at text[start], counted without recursion.
size_t ValueEnd(std::string_view text, size_t start) {
    int depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

size_t NumberEnd(std::string_view text, size_t start) {
    size_t i = start;
    while (i < text.size() && std::strchr("0123456789+-.eE", text[i]) != nullptr && text[i] != '\0') ++i;
    return i;
}

bool BeyondDoubleRange(std::string_view token) {
    char buffer[64];  // a number of ours fits: no allocation for it
    if (token.size() < sizeof buffer) {
        token.copy(buffer, token.size());
        buffer[token.size()] = '\0';
        return std::isinf(std::strtod(buffer, nullptr));
    }
    std::string copy(token);
    return std::isinf(std::strtod(copy.c_str(), nullptr));
}

void AppendUnreadable(std::string& out, std::string_view reason) {
    out += '"';
    out += UnreadableMarkEscaped;
    out += reason;
    out += '"';
}

}  // namespace

void detail::RestoreUnreadable(Json& json) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (!text.starts_with(UnreadableMark)) return;
        std::string reason = text.substr(UnreadableMark.size());
        json = Json::binary(std::vector<uint8_t>(reason.begin(), reason.end()));
    } else if (json.is_structured()) {
        for (auto& element : json) RestoreUnreadable(element);
    }
}

bool IsUnreadable(const Json& json) { return json.is_binary(); }

std::string UnreadableReason(const Json& json) {
    if (!json.is_binary()) return {};
    const auto& bytes = json.get_binary();
    return std::string(bytes.begin(), bytes.end());
}

// Most texts have nothing to mark: they are read as they are, and only a text with a mark is
// copied, from its first mark on.
std::string_view detail::LenientText(std::string_view text, std::string& storage) {
    storage.clear();
    size_t copied = 0;  // text before this is in storage, once something was marked
    bool marked = false;
    auto mark = [&](size_t from, size_t to, std::string_view reason) {
        if (!marked) storage.reserve(text.size());
        marked = true;
        storage.append(text.substr(copied, from - copied));
        AppendUnreadable(storage, reason);
        copied = to;
    };
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i);
        } else if ((c == '[' || c == '{') && depth >= MaxJsonDepth) {
            size_t end = ValueEnd(text, i);
            mark(i, end, "nesting deeper than " + std::to_string(MaxJsonDepth) + " levels");
            i = end;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = NumberEnd(text, i);
            std::string_view token = text.substr(i, end - i);
            if (BeyondDoubleRange(token)) {
                std::string shown(token.substr(0, 24));
                if (token.size() > shown.size()) shown += "...";
                mark(i, end, "a number beyond the double range (" + shown + ")");
            }
            i = end;
        } else {
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') --depth;
            ++i;
        }
    }
    if (!marked) return text;
    storage.append(text.substr(copied));
    return storage;
}

void detail::CheckJson(std::string_view text) {
    CheckDepth(text);
    if (Json::accept(text.begin(), text.end())) return;
    Json refused = Json::parse(text.begin(), text.end());  // throws the parser's own message
    throw JsonError("not a JSON text");
}

Json ParseJsonLenient(std::string_view text) {
    std::string storage;
    Json json = ParseJson(detail::LenientText(text, storage));
    detail::RestoreUnreadable(json);
    return json;
}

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
