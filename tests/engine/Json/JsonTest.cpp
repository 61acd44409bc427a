#include "engine/Json/Json.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {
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
    r.ticks = 639'000'000'000'000'001;
    r.ratio = 0.1f;
    r.kind = Kind::Inmate;
    r.names = {"a", "b"};
    r.inners = {{3, true}};
    std::string text = Serialize(r);
    EXPECT_NE(text.find("639000000000000001"), std::string::npos);
    EXPECT_NE(text.find("\"kind\": 2"), std::string::npos);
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
    ASSERT_TRUE(back.inner);
    EXPECT_EQ(back.inner->a, 1);
}

TEST(Json, WrongKindsAndBrokenTextAreReportedWithTheirPath) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"zebra": "four"})", "zebra: expected an integer"},
        {R"({"zebra": 3000000000})", "zebra: expected a smaller integer"},
        {R"({"inners": [{"a": true}]})", "inners[0].a: expected an integer"},
        {R"({"names": {}})", "names: expected an array"},
        {R"({"zebra": )", "parse error"},
        {R"([1])", "expected an object"},
    };
    for (const auto& c : cases) {
        Record back;
        std::string error;
        EXPECT_FALSE(Deserialize(c.text, back, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}
