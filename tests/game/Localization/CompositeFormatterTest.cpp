/*
 * Checks how CompositeFormatter fills numbered items such as "{0:D2}" from a list of arguments,
 * and how it refuses formats it cannot fill. Most tests are tables of format, arguments and
 * expected text that go through Check and Format, which turns a failed TryFormat into visible
 * text. The failure tests call TryFormat directly, because they need its empty result and its
 * error message.
 */
#include "game/Localization/CompositeFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {
// A failure becomes "<error: ...>", so a table row that should have worked shows the reason in its
// mismatch.
std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
    std::string error;
    auto text = CompositeFormatter::TryFormat(format, args, &error);
    return text ? *text : "<error: " + error + ">";
}

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* text;
};

void Check(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.args), c.text) << c.format;
}
}  // namespace

// Doubled braces are read from the left: "{{{0}}}" is an escaped brace, the item, then an escaped
// brace, giving "{key}". The two limits show that signed and unsigned 64-bit values keep all their
// digits.
TEST(CompositeFormatter, ItemsAndEscapes) {
    Check({
        {"Day {0}", {7}, "Day 7"},
        {"{0}/{1}", {3, 10}, "3/10"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {5}, "55"},
        {"{0}", {true}, "True"},
        {"no items", {}, "no items"},
        {"{{0}}", {5}, "{0}"},
        {"{{{0}}}", {"key"}, "{key}"},
        {"}}{{", {}, "}{"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0:D2}", {"text"}, "text"},  // texts ignore the specifier
    });
}

// D2 counts digits without the sign, so -5 becomes "-05". "#" shows no digit for a zero value,
// while "0" pads.
TEST(CompositeFormatter, IntegerSpecifiers) {
    Check({
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {0}, "00"},
        {"{0:D2}", {123}, "123"},
        {"{0:D2}", {-5}, "-05"},
        {"{0}{1:D2}:{2:D2}:{3:D2}", {"-", 1, 2, 5}, "-01:02:05"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0.#}", {7}, "7"},
        {"{0:000}", {7}, "007"},
        {"{0:#}", {0}, ""},
    });
}

// A float prints its own short form: 0.1f is "0.1", not the longer digits it has as a double.
// 1.005 and 2.675 are both stored slightly below the midpoint. The custom pattern rounds to 15
// digits first, reaches 1.005 again and gives 1.01; F2 rounds the stored value down to 2.67.
TEST(CompositeFormatter, FloatSpecifiersAreCultureInvariantAndRoundMidpointsAway) {
    Check({
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {100.0}, "100"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {1e-7}, "1E-07"},
        {"{0:0.#}", {2.25}, "2.3"},
        {"{0:0.#}", {2.0}, "2"},
        {"{0:0.#}", {0.15f}, "0.2"},
        {"{0:0.#}", {0.04}, "0"},
        {"{0:0.#}", {-0.04}, "0"},  // no sign on a shown zero
        {"{0:0.#}", {-1.25}, "-1.3"},
        {"{0:0.#}", {1234.56}, "1234.6"},
        {"{0:0.00}", {1.005}, "1.01"},  // 15 significant digits first, as custom patterns do
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {9.5}, "10"},
        {"{0:00.0}", {3.14159}, "03.1"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0.00}ms", {12.0}, "12.00ms"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F2}", {2.675}, "2.67"},  // F uses the exact value, just below the midpoint
        {"{0:F0}", {0.5f}, "1"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
    });
}

// Failure must give both an empty result and a message, as callers get no partly filled text to
// fall back on.
TEST(CompositeFormatter, MalformedFormatsAndMissingArgumentsFail) {
    struct Bad {
        const char* format;
        std::vector<FormatArg> args;
    } cases[] = {
        {"{1}", {5}},      {"{0}", {}},      {"{", {}},        {"}", {}},   {"a } b", {}},
        {"{0", {1}},       {"{a}", {1}},     {"{0:D2", {1}},   {"{}", {1}},
        {"{0:D2}", {1.5}},  // D is for integers only
        {"{0:X}", {5}},     // not a specifier the tables use
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CompositeFormatter::TryFormat(c.format, c.args, &error).has_value()) << c.format;
        EXPECT_FALSE(error.empty()) << c.format;
    }
}

TEST(CompositeFormatter, MissingArgumentErrorNamesTheItem) {
    std::string error;
    const std::vector<FormatArg> args{1};
    EXPECT_FALSE(CompositeFormatter::TryFormat("{0} of {1}", args, &error));
    EXPECT_NE(error.find("{1}"), std::string::npos) << error;
}
