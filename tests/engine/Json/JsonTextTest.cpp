// The lenient read walks the text instead of a parsed document; every text must come out as the
// document read makes it: the same values, the same problems in the same order, the same refusal.
#include "engine/Json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

enum class Kind { None = 0, Inmate = 2 };

struct Leaf {
    int a = 0;
    std::string label;
    template <class V>
    void Visit(V& v) {
        v("a", a);
        v("label", label);
    }
};

struct Branch {
    bool isInit = false;
    std::vector<Leaf> leaves;
    std::shared_ptr<Leaf> single;
    std::vector<bool> flags;
    template <class V>
    void Visit(V& v) {
        v("isInit", isInit);
        v("leaves", leaves);
        v("single", single);
        v("flags", flags);
    }
};

struct Record {
    int zebra = 0;
    int64_t ticks = 0;
    uint8_t small = 0;
    float ratio = 0.0f;
    double wide = 0.0;
    std::string name;
    Kind kind = Kind::None;
    int fresh = -1;
    std::vector<std::string> names;
    std::vector<int> numbers;
    std::shared_ptr<Branch> branch;
    std::vector<std::shared_ptr<Branch>> branches;
    std::vector<std::vector<int>> grid;
    template <class V>
    void Visit(V& v) {
        v("zebra", zebra);
        v("ticks", ticks);
        v("small", small);
        v("ratio", ratio);
        v("wide", wide);
        v("name", name);
        v("kind", kind);
        v("fresh", fresh);
        v("names", names);
        v("numbers", numbers);
        v("branch", branch);
        v("branches", branches);
        v("grid", grid);
    }
};

struct Outcome {
    bool ok = false;
    std::string error;
    std::string record;
    JsonProblems problems;
};

// The read as it was done on the whole parsed document.
Outcome ReadDocument(std::string_view text) {
    Outcome out;
    Record record;
    record.fresh = 5;
    try {
        Json json = ParseJsonLenient(text);
        FromJson(json, record, "", &out.problems);
        JsonKeyLister lister;
        record.Visit(lister);
        for (const auto& key : lister.keys)
            if (!json.contains(key)) out.problems.push_back(JsonProblem{key, "absent", false, true});
        out.ok = true;
        out.record = Serialize(record);
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
}

Outcome ReadText(std::string_view text) {
    Outcome out;
    Record record;
    record.fresh = 5;
    out.ok = DeserializeLenient(text, record, out.problems, &out.error, true);
    if (out.ok) out.record = Serialize(record);
    return out;
}

std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

void ExpectSameRead(const std::string& text) {
    Outcome expected = ReadDocument(text);
    Outcome got = ReadText(text);
    ASSERT_EQ(got.ok, expected.ok) << text << "\n" << got.error << "\n" << expected.error;
    EXPECT_EQ(got.error, expected.error) << text;
    EXPECT_EQ(got.record, expected.record) << text;
    ASSERT_EQ(got.problems.size(), expected.problems.size()) << text;
    for (size_t i = 0; i < got.problems.size(); ++i) {
        EXPECT_EQ(got.problems[i].path, expected.problems[i].path) << text;
        EXPECT_EQ(got.problems[i].message, expected.problems[i].message) << text;
        EXPECT_EQ(got.problems[i].leftOut, expected.problems[i].leftOut) << text;
        EXPECT_EQ(got.problems[i].missing, expected.problems[i].missing) << text;
    }
}

}  // namespace

TEST(JsonText, LenientReadOfTheTextEqualsTheReadOfTheDocument) {
    const std::vector<std::string> texts = {
        // Well-formed records, with every kind of value and odd spacing.
        R"({"zebra": 1, "ticks": 638700000000000001, "small": 255, "ratio": 0.1, "wide": -2.5e-300,
            "name": "Anna Berg", "kind": 2, "fresh": 7, "names": ["a", "b"], "numbers": [1, -2, 3],
            "branch": {"isInit": true, "leaves": [{"a": 1, "label": "x"}], "single": {"a": 9}, "flags": [true, false]},
            "branches": [{"isInit": true}, {"leaves": []}], "grid": [[1, 2], [], [3]]})",
        " \r\n\t{ \"zebra\"\n:\r\n 2 ,\"names\" : [ ] , \"grid\":[[ ],[ 4 ]] }\n ",
        "{}",
        // Repeated and escaped keys: the last value counts, in the first place.
        R"({"zebra": "x", "zebra": 3, "name": "first", "name": "second"})",
        R"({"zebra": 3, "zebra": "x"})",
        R"({"z\u0065bra": 4, "na\"me": "quoted key", "\u006eame": "escaped"})",
        // Texts with escapes, raw and escaped non-ASCII, a hand-made unreadable mark.
        R"({"name": "a\"b\\c\/d\n\t\u00e9\ud83d\ude00", "names": ["\u0001unreadable\u0001made by hand", "x]y}z,"]})",
        "{\"name\": \"\xc3\x96lfass \xe2\x9c\x93\", \"names\": [\"{[\\\"\"]}",
        // Numbers at and past every edge.
        R"({"zebra": 2147483648, "ticks": -9223372036854775808, "small": 256, "fresh": -0, "numbers": [18446744073709551615, 18446744073709551616, -9223372036854775809]})",
        R"({"ticks": 1e400, "ratio": -1e999, "wide": 1e308, "zebra": 123456789012345678901234567890, "numbers": [1, 2e400, 3]})",
        R"({"ratio": 3.5e38, "wide": 1.7976931348623157e308, "ticks": 1.5, "zebra": 1e2, "small": -1, "kind": 2.0})",
        "{\"numbers\": [" + std::string(400, '9') + ", 5], \"zebra\": " + std::string(30, '1') + "}",
        // Values of the wrong kind at every level.
        R"({"zebra": null, "name": 5, "names": "x", "numbers": {"a": 1}, "branch": [1], "branches": [1, null, {"isInit": 2}, {"isInit": true}], "grid": [1, [true], ["x", 2]]})",
        R"({"branch": "text", "branches": {"isInit": true}, "kind": "two", "fresh": true, "ratio": "0.5"})",
        R"({"branch": {"leaves": [{"a": "b", "label": 3}, 7, {"a": 1}], "single": [], "flags": [1, true, null]}})",
        R"({"branch": null, "branches": null, "grid": null})",
        // Nesting past the limit stays where it was, and only that field fails.
        "{\"grid\": " + Nested(70) + ", \"zebra\": 3}",
        "{\"branches\": [" + Nested(63) + ", {\"isInit\": true}], \"numbers\": [" + Nested(64) + ", 1]}",
        "{\"branch\": {\"leaves\": [{\"label\": " + Nested(80) + "}]}}",
        // Not a record, or not JSON: refused as the document read refuses it.
        "[1]", "\"text\"", "5", "null", "true", "",
        R"({"zebra": 1,})", R"({"zebra": 1, "branch": {"a": 2)", R"({"zebra": 01})", R"({"zebra": 1} x)",
        "{\"name\": \"\xff\"}", "{\"name\": \"a\x01\"}", R"({"zebra": 1e400e5})", R"({"grid": [[1]]]})",
        "{\"a\": " + Nested(100000) + "}",
    };
    for (const auto& text : texts) ExpectSameRead(text);
}
