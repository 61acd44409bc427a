#include "engine/Json/JsonText.h"

#include <charconv>
#include <cstring>
#include <cstdint>

#include "engine/Json/Json.h"

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

JsonText::JsonText(std::string_view text) : text(text) {
    root.begin = SkipSpace(0);
    root.end = ValueEnd(root.begin);
}

size_t JsonText::SkipSpace(size_t i) const {
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

// The text is valid, so a value ends at its closing quote or bracket, or a scalar at the first
// character that cannot be part of it.
size_t JsonText::ValueEnd(size_t i) const {
    char c = text[i];
    if (c == '"') {
        // The next quote not escaped: one after an even run of backslashes.
        for (size_t j = i + 1;;) {
            auto* quote = static_cast<const char*>(std::memchr(text.data() + j, '"', text.size() - j));
            size_t at = static_cast<size_t>(quote - text.data());
            size_t run = at;
            while (run > j && text[run - 1] == '\\') --run;
            if ((at - run) % 2 == 0) return at + 1;
            j = at + 1;
        }
    }
    if (c == '[' || c == '{') {
        int depth = 0;
        for (size_t j = i;; ++j) {
            char d = text[j];
            if (d == '"') {
                j = ValueEnd(j) - 1;
            } else if (d == '[' || d == '{') {
                ++depth;
            } else if ((d == ']' || d == '}') && --depth == 0) {
                return j + 1;
            }
        }
    }
    size_t j = i;
    while (j < text.size() && !IsSpace(text[j]) && text[j] != ',' && text[j] != ']' && text[j] != '}') ++j;
    return j;
}

std::string_view JsonText::Key(Span token, Members& members) const {
    std::string_view raw = text.substr(token.begin, token.end - token.begin);
    if (raw.find('\\') == std::string_view::npos) return raw.substr(1, raw.size() - 2);
    members.decoded.push_back(std::make_unique<std::string>(Json::parse(raw).get<std::string>()));
    return *members.decoded.back();
}

JsonText::Members JsonText::ObjectMembers(Span object) const {
    Members members;
    size_t i = SkipSpace(object.begin + 1);
    while (text[i] != '}') {
        Span key{i, ValueEnd(i)};
        size_t valueStart = SkipSpace(SkipSpace(key.end) + 1);  // past the colon
        Span value{valueStart, ValueEnd(valueStart)};
        std::string_view name = Key(key, members);
        bool repeated = false;
        for (auto& member : members.entries) {
            if (member.first != name) continue;
            member.second = value;  // as the parsed document keeps it: the last value in the first place
            repeated = true;
            break;
        }
        if (!repeated) members.entries.emplace_back(name, value);
        i = SkipSpace(value.end);
        if (text[i] == ',') i = SkipSpace(i + 1);
    }
    return members;
}

std::vector<JsonText::Span> JsonText::ArrayElements(Span array) const {
    std::vector<Span> elements;
    size_t i = SkipSpace(array.begin + 1);
    while (text[i] != ']') {
        Span element{i, ValueEnd(i)};
        elements.push_back(element);
        i = SkipSpace(element.end);
        if (text[i] == ',') i = SkipSpace(i + 1);
    }
    return elements;
}

const JsonText::Span* JsonText::Find(const Members& members, std::string_view key) {
    for (const auto& member : members.entries)
        if (member.first == key) return &member.second;
    return nullptr;
}

bool JsonText::PlainString(Span span, std::string_view& contents) const {
    std::string_view raw = text.substr(span.begin, span.end - span.begin);
    if (raw.front() != '"' || raw.find('\\') != std::string_view::npos) return false;
    contents = raw.substr(1, raw.size() - 2);
    return true;
}

Json JsonText::Value(Span span) const {
    std::string_view raw = text.substr(span.begin, span.end - span.begin);
    // The common leaves directly, each as the parser would type it; the rest through the parser.
    switch (raw.front()) {
        case 't':
            return Json(true);
        case 'f':
            return Json(false);
        case 'n':
            return Json(nullptr);
        case '"':
            if (raw.find('\\') == std::string_view::npos) return Json(std::string(raw.substr(1, raw.size() - 2)));
            break;
        default:
            if (raw.find_first_of(".eE") != std::string_view::npos) break;
            if (raw.front() == '-') {
                int64_t number = 0;
                auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
                if (ec == std::errc() && end == raw.data() + raw.size()) return Json(number);
            } else {
                uint64_t number = 0;
                auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
                if (ec == std::errc() && end == raw.data() + raw.size()) return Json(number);
            }
            break;
    }
    Json json = Json::parse(raw);
    detail::RestoreUnreadable(json);
    return json;
}

}  // namespace engine
