/*
 * Checks how records turn into JSON text and back. A record lists its fields once in Visit, and
 * the same list serves ToJson, Serialize and both ways of reading. Deserialize stops with a
 * message that names the path of the problem, while DeserializeLenient keeps what it can read and
 * collects the rest as problems. Nesting depth is checked before parsing, so very deep text cannot
 * exhaust the stack.
 */
#include "engine/Json/Json.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {
// The gap in the values shows that an enum is written as its number, 2, and not as its position.
enum class Kind { None = 0, Inmate = 2 };

struct Inner {
    int a = 0;
    bool isInit = false;
    template <class V>
    void Visit(V& v) {
        v("a", a);
        v("isInit", isInit);
    }
};

// Holds a field of each kind the tests need. fresh starts at -1 so that a value left untouched
// differs from a plain 0.
struct Record {
    int zebra = 0;
    int64_t ticks = 0;
    float ratio = 0.0f;
    std::string name;
    Kind kind = Kind::None;
    int fresh = -1;
    std::vector<std::string> names;
    std::shared_ptr<Inner> inner;
    std::vector<Inner> inners;
    template <class V>
    void Visit(V& v) {
        v("zebra", zebra);
        v("ticks", ticks);
        v("ratio", ratio);
        v("name", name);
        v("kind", kind);
        v("fresh", fresh);
        v("names", names);
        v("inner", inner);
        v("inners", inners);
    }
};
}  // namespace

// Declaration order puts zebra first, which sorted keys would not. The null inner is written as a
// default Inner and not as null, so its isInit can be read.
TEST(Json, WritesKeysInDeclarationOrderWithAbsentRecordAsFresh) {
    Record r;
    Json j = ToJson(r);
    std::vector<std::string> keys;
    for (auto& [k, _] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zebra", "ticks", "ratio", "name", "kind", "fresh", "names", "inner", "inners"}));
    EXPECT_EQ(j["inner"]["isInit"], false);
    EXPECT_TRUE(j["names"].is_array());
}

TEST(Json, RoundTripKeepsTicksExactFloatsAndEnums) {
    Record r;
    // Above 2^53 a double no longer holds every integer, so this odd number survives only if it
    // stays an integer throughout.
    r.ticks = 639'000'000'000'000'001;
    r.ratio = 0.1f;
    r.kind = Kind::Inmate;
    r.names = {"a", "b"};
    r.inners = {{3, true}};
    std::string text = Serialize(r);
    EXPECT_NE(text.find("639000000000000001"), std::string::npos);
    EXPECT_NE(text.find("\"kind\": 2"), std::string::npos);
    // 0.1f widened to double would print as 0.10000000149011612; the text must have the short form
    // and still read back to the same float.
    EXPECT_NE(text.find("\"ratio\": 0.1,"), std::string::npos);
    Record back;
    ASSERT_TRUE(Deserialize(text, back));
    EXPECT_EQ(back.ticks, r.ticks);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.kind, Kind::Inmate);
    EXPECT_EQ(back.names, r.names);
    ASSERT_EQ(back.inners.size(), 1u);
    EXPECT_EQ(back.inners[0].a, 3);
}

TEST(Json, MissingKeyKeepsFreshValueAndUnknownKeysAreIgnored) {
    Record back;
    ASSERT_TRUE(Deserialize(R"({"zebra": 4, "gone": [1, 2], "inner": {"a": 1}})", back));
    EXPECT_EQ(back.zebra, 4);
    EXPECT_EQ(back.fresh, -1);
    // Inner was null before; the key's presence creates it.
    ASSERT_TRUE(back.inner);
    EXPECT_EQ(back.inner->a, 1);
}

TEST(Json, WrongKindsAndBrokenTextAreReportedWithTheirPath) {
    // The numbers lie just outside their types: 3000000000 is above the int limit of 2147483647,
    // and 1e39 is above the float limit of about 3.4e38. Messages are matched as parts of the
    // error, and the path gives array positions too, as in inners[0].a.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"zebra": "four"})", "zebra: expected an integer"},
        {R"({"zebra": 3000000000})", "zebra: expected a smaller integer, found 3000000000"},
        {R"({"inners": [{"a": true}]})", "inners[0].a: expected an integer"},
        {R"({"names": {}})", "names: expected an array"},
        {R"({"zebra": )", "parse error"},
        {R"([1])", "expected an object"},
        {R"({"ratio": 1e39})", "ratio: expected a number in the float range, found 1e+39"},
    };
    for (const auto& c : cases) {
        Record back;
        std::string error;
        EXPECT_FALSE(Deserialize(c.text, back, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Json, NestingBeyondTheLimitIsRefusedBeforeParsing) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
    };
    // The limit itself is still allowed; one level more is not.
    EXPECT_NO_THROW(ParseJson(nested(MaxJsonDepth, '[', ']')));
    for (const std::string& deep : {nested(MaxJsonDepth + 1, '[', ']'), nested(100000, '[', ']'),
                                    "{\"a\": " + nested(100000, '[', ']') + "}"}) {
        // The three entry points refuse alike but answer differently: an exception, a discarded
        // value, or false with a message.
        EXPECT_THROW(ParseJson(deep), JsonError);
        EXPECT_TRUE(TryParseJson(deep).is_discarded());
        Record back;
        std::string error;
        EXPECT_FALSE(Deserialize(deep, back, &error));
        EXPECT_NE(error.find("nesting deeper than"), std::string::npos) << error;
    }
    // Brackets inside texts are no nesting.
    EXPECT_EQ(ParseJson("{\"name\": \"" + nested(1000, '[', '{') + "\\\"]\"}")["name"].get<std::string>().size(),
              2002u);
}

TEST(Json, LenientReadKeepsWhatReadsAndListsTheRest) {
    Record back;
    // Differs from the default of -1, so the check below shows that null keeps the value already
    // there and does not reset it.
    back.fresh = 5;
    JsonProblems problems;
    ASSERT_TRUE(DeserializeLenient(
        R"({"zebra": "four", "ticks": 638700000000000001, "names": ["a", 2, "c"],
            "inner": {"a": [], "isInit": true}, "inners": [7, {"a": 3}], "fresh": null})",
        back, problems));
    EXPECT_EQ(back.zebra, 0);
    EXPECT_EQ(back.ticks, 638700000000000001);
    // An unreadable array element is dropped and the list closes up, whereas an unreadable field
    // keeps its old value. leftOut tells the two apart.
    EXPECT_EQ(back.names, (std::vector<std::string>{"a", "c"}));
    ASSERT_TRUE(back.inner);
    EXPECT_TRUE(back.inner->isInit);
    ASSERT_EQ(back.inners.size(), 1u);
    EXPECT_EQ(back.inners[0].a, 3);
    EXPECT_EQ(back.fresh, 5);
    struct Expected {
        const char* path;
        // Paths use positions in the text: inners[0] is the dropped 7, although the element after
        // it ends up at index 0.
        bool leftOut;
    } expected[] = {{"zebra", false}, {"fresh", false}, {"names[1]", true}, {"inner.a", false}, {"inners[0]", true}};
    // The equal count rules out extra problems; their order is left open by the search below.
    ASSERT_EQ(problems.size(), std::size(expected));
    for (const auto& e : expected) {
        bool found = false;
        for (const auto& p : problems) found |= p.path == e.path && p.leftOut == e.leftOut && !p.message.empty();
        EXPECT_TRUE(found) << e.path;
    }

    Record whole;
    // Even the lenient read needs an object at the top.
    EXPECT_FALSE(DeserializeLenient("[1]", whole, problems));  // not a record at all
}
