#pragma once
// JsonText: a JSON text read one value at a time, so that a reader never holds the whole parsed
// document: it walks objects and arrays on the text itself and builds a value only for a leaf
// (or for a part it cannot walk). The text must outlive the JsonText and every span of it.
#include <cstddef>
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
    using Members = std::vector<std::pair<std::string, Span>>;  // in first-seen order, a repeated key keeps its last value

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

private:
    size_t SkipSpace(size_t i) const;
    size_t ValueEnd(size_t i) const;
    std::string Key(Span token) const;

    std::string_view text;
    Span root;
};

}  // namespace engine
