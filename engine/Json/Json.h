#pragma once
// JSON form of plain records, shared by the save file and the data assets.
//
// A record lists its fields once, in declaration order:
//     template <class V> void Visit(V& v) { v("money", money); v("energy", energy); }
// and the same list serves writing and reading. Keys keep that order; 64-bit integers are exact;
// a float is written as the shortest text that reads back to the same float; enums are ints.
// Reading fills the keys that are present, keeps the fresh value of a missing key and ignores
// unknown keys; a value of the wrong kind is a JsonError naming its path. Documents nested
// deeper than MaxJsonDepth are refused before they are built, so no reader can overflow the stack;
// the lenient parse keeps such a value, and a number beyond the double range, as an unreadable
// value in its place, so that only the field holding it fails. The lenient read of a whole text
// walks the text itself (JsonText), so that the parsed document is never held next to the record.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Json/JsonText.h"

namespace engine {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int MaxJsonDepth = 64;  // arrays and objects inside each other; our files need under 10

// Parses a whole document; JsonError for nesting deeper than MaxJsonDepth, nlohmann's
// parse_error for text that is not JSON.
Json ParseJson(std::string_view text);
// The same without exceptions: a discarded value (is_discarded()) for anything ParseJson refuses.
Json TryParseJson(std::string_view text);
Json TryParseJson(std::istream& in);  // the rest of the stream
// Like ParseJson, but an array or object nested deeper than MaxJsonDepth and a number beyond the
// double range each become an unreadable value (IsUnreadable) where they stood; nlohmann's
// parse_error for text that is not JSON.
Json ParseJsonLenient(std::string_view text);
bool IsUnreadable(const Json& json);
std::string UnreadableReason(const Json& json);  // "a number beyond the double range (1e400)"

namespace detail {
// The text ParseJsonLenient parses: text itself, or storage holding it with the parts it cannot
// use marked, which RestoreUnreadable turns into unreadable values once parsed.
std::string_view LenientText(std::string_view text, std::string& storage);
void RestoreUnreadable(Json& json);
// Throws what ParseJson would for a text it refuses, without building the document.
void CheckJson(std::string_view text);
}  // namespace detail

// A part of a document that a lenient read could not use: where, and why.
struct JsonProblem {
    std::string path;     // "money", "equipment[1].durability"
    std::string message;  // "expected an integer, found string"
    bool leftOut = false;  // a list element dropped (else the field kept its previous value)
    bool missing = false;  // the key is absent (listed only where a reader asks for it)
};
using JsonProblems = std::vector<JsonProblem>;

// Specialise for types that are neither records, enums, numbers, texts nor lists.
template <class T>
struct JsonAdapter;

class JsonWriter;
class JsonReader;
class JsonTextReader;

// The visitors that fill a record from JSON, for a Visit that mends what it has read.
template <class V>
concept JsonReading = std::is_same_v<V, JsonReader> || std::is_same_v<V, JsonTextReader>;

template <class T>
concept JsonRecord = requires(T& t, JsonWriter& w, JsonReader& r) {
    t.Visit(w);
    t.Visit(r);
};

template <class T>
concept HasJsonAdapter = requires(Json& j, const Json& cj, T& t, const std::string& path) {
    JsonAdapter<T>::Write(j, t);
    JsonAdapter<T>::Read(cj, t, path);
};

template <class T>
Json ToJson(const T& value);
// With problems set the read is lenient: a field that cannot be read keeps its previous value
// and a list element that cannot be read is left out, each listed in problems.
template <class T>
void FromJson(const Json& json, T& value, const std::string& path, JsonProblems* problems = nullptr);
// The same read walking the text itself: the same values and the same problems, in the same
// order, without building the document.
template <class T>
void FromJsonText(const JsonText& text, JsonText::Span span, T& value, const std::string& path,
                  JsonProblems* problems = nullptr);

namespace detail {

// The message without the path it starts with.
inline std::string Reason(const std::exception& e, const std::string& path) {
    std::string_view what = e.what();
    if (what.starts_with(path + ": ")) what.remove_prefix(path.size() + 2);
    return std::string(what);
}

// One field by read(); a lenient read keeps the previous value of a field it cannot read.
template <class T, class Read>
void ReadField(T& value, const std::string& fieldPath, JsonProblems* problems, Read read) {
    if (!problems) {
        read();
        return;
    }
    T kept = value;
    try {
        read();
    } catch (const std::exception& e) {  // our JsonError, or nlohmann's on a value it cannot convert
        value = std::move(kept);
        problems->push_back(JsonProblem{fieldPath, Reason(e, fieldPath), false});
    }
}

// count elements by readElement(index, element, path, problems); a lenient read leaves out an
// element it cannot read.
template <class U, class ReadElement>
void ReadElements(U& value, size_t count, const std::string& path, JsonProblems* problems, ReadElement readElement) {
    value.clear();
    for (size_t i = 0; i < count; ++i) {
        typename U::value_type element{};
        std::string elementPath = path + "[" + std::to_string(i) + "]";
        if (!problems) {
            readElement(i, element, elementPath, nullptr);
        } else {
            try {
                readElement(i, element, elementPath, problems);
            } catch (const std::exception& e) {
                problems->push_back(JsonProblem{elementPath, Reason(e, elementPath), true});
                continue;
            }
        }
        value.push_back(std::move(element));
    }
}

}  // namespace detail

class JsonWriter {
public:
    static constexpr bool writing = true;
    explicit JsonWriter(Json& object) : object(object) {}
    template <class T>
    void operator()(const char* key, T& value) {
        object[key] = ToJson(value);
    }

private:
    Json& object;
};

class JsonReader {
public:
    static constexpr bool writing = false;
    JsonReader(const Json& object, std::string path, JsonProblems* problems = nullptr)
        : object(object), path(std::move(path)), problems(problems) {}
    template <class T>
    void operator()(const char* key, T& value) {
        auto it = object.find(key);
        if (it == object.end()) return;
        std::string fieldPath = path.empty() ? std::string(key) : path + "." + key;
        detail::ReadField(value, fieldPath, problems, [&] { FromJson(*it, value, fieldPath, problems); });
    }

private:
    const Json& object;
    std::string path;
    JsonProblems* problems;
};

class JsonTextReader {
public:
    static constexpr bool writing = false;
    JsonTextReader(const JsonText& text, JsonText::Members members, std::string path, JsonProblems* problems = nullptr)
        : text(text), members(std::move(members)), path(std::move(path)), problems(problems) {}
    template <class T>
    void operator()(const char* key, T& value) {
        const JsonText::Span* span = JsonText::Find(members, key);
        if (!span) return;
        std::string fieldPath = path.empty() ? std::string(key) : path + "." + key;
        detail::ReadField(value, fieldPath, problems, [&] { FromJsonText(text, *span, value, fieldPath, problems); });
    }

private:
    const JsonText& text;
    JsonText::Members members;
    std::string path;
    JsonProblems* problems;
};

namespace detail {

inline double ShortestFloat(float value) {
    if (!std::isfinite(value)) return 0.0;  // JSON has no infinities; none of our fields hold one
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    std::from_chars(buffer, end, result);
    return result;
}

[[noreturn]] inline void Fail(const std::string& path, const char* expected, const Json& json) {
    // A number of the right kind but out of range is shown as itself.
    throw JsonError((path.empty() ? std::string("value") : path) + ": expected " + expected + ", found " +
                    (json.is_number()     ? json.dump()
                     : IsUnreadable(json) ? UnreadableReason(json)
                                          : std::string(json.type_name())));
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (HasJsonAdapter<U>) {
        Json j;
        JsonAdapter<U>::Write(j, value);
        return j;
    } else if constexpr (std::is_same_v<U, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<U>) {
        return Json(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_same_v<U, float>) {
        return Json(detail::ShortestFloat(value));
    } else if constexpr (std::is_arithmetic_v<U>) {
        return Json(value);
    } else if constexpr (std::is_same_v<U, std::string>) {
        return Json(value);
    } else if constexpr (requires { typename U::element_type; }) {  // shared_ptr: absent reads as fresh
        if (value) return ToJson(*value);
        typename U::element_type fresh{};
        return ToJson(fresh);
    } else if constexpr (requires { value.begin(); value.end(); typename U::value_type; }) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else {
        static_assert(JsonRecord<U>, "type has no Visit and no JsonAdapter");
        Json object = Json::object();
        JsonWriter writer(object);
        const_cast<U&>(value).Visit(writer);  // Visit only reads under a writer
        return object;
    }
}

template <class T>
void FromJson(const Json& json, T& value, const std::string& path, JsonProblems* problems) {
    using U = std::remove_cvref_t<T>;
    if constexpr (HasJsonAdapter<U>) {
        JsonAdapter<U>::Read(json, value, path);
    } else if constexpr (std::is_same_v<U, bool>) {
        if (!json.is_boolean()) detail::Fail(path, "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<U>) {
        std::underlying_type_t<U> raw{};
        FromJson(json, raw, path, nullptr);
        value = static_cast<U>(raw);
    } else if constexpr (std::is_floating_point_v<U>) {
        if (!json.is_number()) detail::Fail(path, "a number", json);
        double raw = json.get<double>();
        // Converting a double beyond the float range is undefined; it is no value of ours either.
        if (!std::isfinite(raw) || std::fabs(raw) > static_cast<double>(std::numeric_limits<U>::max()))
            detail::Fail(path, "a number in the float range", json);
        value = static_cast<U>(raw);
    } else if constexpr (std::is_integral_v<U>) {
        if (json.is_number_unsigned()) {
            auto raw = json.get<uint64_t>();
            if (raw > static_cast<uint64_t>(std::numeric_limits<U>::max())) detail::Fail(path, "a smaller integer", json);
            value = static_cast<U>(raw);
        } else if (json.is_number_integer()) {
            auto raw = json.get<int64_t>();
            if (raw < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
                (raw > 0 && static_cast<uint64_t>(raw) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
                detail::Fail(path, "an integer in range", json);
            value = static_cast<U>(raw);
        } else {
            detail::Fail(path, "an integer", json);
        }
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (!json.is_string()) detail::Fail(path, "a text", json);
        value = json.get<std::string>();
    } else if constexpr (requires { typename U::element_type; }) {
        if (!value) value = std::make_shared<typename U::element_type>();
        FromJson(json, *value, path, problems);
    } else if constexpr (requires { value.clear(); value.push_back(typename U::value_type{}); }) {
        if (!json.is_array()) detail::Fail(path, "an array", json);
        detail::ReadElements(value, json.size(), path, problems,
                             [&](size_t i, auto& element, const std::string& elementPath, JsonProblems* elementProblems) {
                                 FromJson(json[i], element, elementPath, elementProblems);
                             });
    } else {
        static_assert(JsonRecord<U>, "type has no Visit and no JsonAdapter");
        if (!json.is_object()) detail::Fail(path, "an object", json);
        JsonReader reader(json, path, problems);
        value.Visit(reader);
    }
}

template <class T>
void FromJsonText(const JsonText& text, JsonText::Span span, T& value, const std::string& path, JsonProblems* problems) {
    using U = std::remove_cvref_t<T>;
    // In the order FromJson tells the kinds apart; a value of the wrong kind is read as a
    // document, so that it fails with the same message.
    if constexpr (std::is_same_v<U, std::string> && !HasJsonAdapter<U>) {
        std::string_view contents;
        if (text.PlainString(span, contents)) value.assign(contents);  // straight from the text, no value between
        else FromJson(text.Value(span), value, path, problems);
    } else if constexpr (HasJsonAdapter<U> || std::is_arithmetic_v<U> || std::is_enum_v<U>) {
        FromJson(text.Value(span), value, path, problems);
    } else if constexpr (requires { typename U::element_type; }) {
        if (!value) value = std::make_shared<typename U::element_type>();
        FromJsonText(text, span, *value, path, problems);
    } else if constexpr (requires { value.clear(); value.push_back(typename U::value_type{}); }) {
        if (!text.IsArray(span)) return FromJson(text.Value(span), value, path, problems);
        std::vector<JsonText::Span> elements = text.ArrayElements(span);
        detail::ReadElements(value, elements.size(), path, problems,
                             [&](size_t i, auto& element, const std::string& elementPath, JsonProblems* elementProblems) {
                                 FromJsonText(text, elements[i], element, elementPath, elementProblems);
                             });
    } else {
        static_assert(JsonRecord<U>, "type has no Visit and no JsonAdapter");
        if (!text.IsObject(span)) return FromJson(text.Value(span), value, path, problems);
        JsonTextReader reader(text, text.ObjectMembers(span), path, problems);
        value.Visit(reader);
    }
}

// Whole documents. Parse errors and wrong kinds come back as a message; the value is then
// partly filled and should be discarded by the caller.
template <class T>
std::string Serialize(const T& value, int indent = 2) {
    return ToJson(value).dump(indent);
}

template <class T>
bool Deserialize(std::string_view text, T& value, std::string* error = nullptr) {
    try {
        Json json = ParseJson(text);
        FromJson(json, value, "");
        return true;
    } catch (const std::exception& e) {  // nlohmann's parse_error and our JsonError
        if (error) *error = e.what();
        return false;
    }
}

// The keys of a record's own fields (not those of the records inside it).
class JsonKeyLister {
public:
    static constexpr bool writing = true;
    template <class T>
    void operator()(const char* key, T&) {
        keys.emplace_back(key);
    }
    std::vector<std::string> keys;
};

// Keeps whatever can be read: fails only when the text is not JSON or the document itself is of
// the wrong kind; every field or element that could not be used is listed in problems, and with
// listMissing every field of the record whose key is absent (missing set).
template <class T>
bool DeserializeLenient(std::string_view text, T& value, JsonProblems& problems, std::string* error = nullptr,
                        bool listMissing = false) {
    try {
        // Read on the text, so that the whole document is never built next to the record.
        std::string storage;
        std::string_view lenient = detail::LenientText(text, storage);
        detail::CheckJson(lenient);
        JsonText document(lenient);
        FromJsonText(document, document.Root(), value, "", &problems);
        if constexpr (JsonRecord<T>) {
            if (listMissing) {
                JsonText::Members members;
                if (document.IsObject(document.Root())) members = document.ObjectMembers(document.Root());
                JsonKeyLister lister;
                value.Visit(lister);
                for (const auto& key : lister.keys)
                    if (!JsonText::Find(members, key)) problems.push_back(JsonProblem{key, "absent", false, true});
            }
        }
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine
