#pragma once
// JsonText: a JSON text read one value at a time, so that a reader never holds the whole parsed
// document: it walks objects and arrays on the text itself and builds a value only for a leaf
// (or for a part it cannot walk). The text must outlive the JsonText and every span of it.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonText {
public:
    struct Span {
        size_t begin = 0;
        size_t end = 0;  // one past the value's last character
    };
    // An object's keys in first-seen order, a repeated key with its last value. A key is a view
    // of the text, or of its decoded form when it has escapes.
    struct Members {
        std::vector<std::pair<std::string_view, Span>> entries;
        std::vector<std::unique_ptr<std::string>> decoded;
    };

    // text is a whole document that nlohmann's parser accepts.
    explicit JsonText(std::string_view text);

    Span Root() const { return root; }
    bool IsObject(Span span) const { return text[span.begin] == '{'; }
    bool IsArray(Span span) const { return text[span.begin] == '['; }
    Members ObjectMembers(Span object) const;
    std::vector<Span> ArrayElements(Span array) const;
    static const Span* Find(const Members& members, std::string_view key);
    // The value as the whole document's parse holds it (a marked unreadable text made unreadable).
    nlohmann::ordered_json Value(Span span) const;
    // The contents of a text without escapes, which are the text itself; false for any other value.
    bool PlainString(Span span, std::string_view& contents) const;

private:
    size_t SkipSpace(size_t i) const;
    size_t ValueEnd(size_t i) const;
    std::string_view Key(Span token, Members& members) const;

    std::string_view text;
    Span root;
};

}  // namespace engine
