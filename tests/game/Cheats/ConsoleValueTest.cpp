// Typed text becomes a command's argument, or is refused, by the parameter's declared type.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Cheats/DevConsole/ConsoleValue.h"

namespace {

using P = ConsoleParameterDecl;

struct ConversionCase {
    const char* label;
    ConsoleParameterDecl decl;
    std::string text;
    std::optional<ConsoleValue> expected;  // nullopt: refused
};

class ConsoleConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConsoleConversion, ConvertsOrRefuses) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.decl.Convert(c.text), c.expected) << c.label;
}

enum Color { Red, Green, Blue };
P Colors() { return P::Enum("color", "Color", {"Red", "Green", "Blue"}); }

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleConversion,
    testing::Values(ConversionCase{"int", P::Int("amount"), "500", ConsoleValue(500)},
                    ConversionCase{"int with blanks", P::Int("amount"), "  -42 ", ConsoleValue(-42)},
                    ConversionCase{"int with plus", P::Int("amount"), "+7", ConsoleValue(7)},
                    ConversionCase{"int from letters", P::Int("amount"), "abc", std::nullopt},
                    ConversionCase{"int from a fraction", P::Int("amount"), "1.5", std::nullopt},
                    ConversionCase{"int past its range", P::Int("amount"), "4294967297", std::nullopt},
                    ConversionCase{"int from trailing junk", P::Int("amount"), "12x", std::nullopt},
                    ConversionCase{"float", P::Float("scale"), "0.25", ConsoleValue(0.25f)},
                    ConversionCase{"float whole", P::Float("scale"), "3", ConsoleValue(3.0f)},
                    ConversionCase{"float with a comma", P::Float("scale"), "1,5", std::nullopt},
                    ConversionCase{"bool", P::Bool("on"), "true", ConsoleValue(true)},
                    ConversionCase{"bool in capitals", P::Bool("on"), "FALSE", ConsoleValue(false)},
                    ConversionCase{"bool from yes", P::Bool("on"), "yes", std::nullopt},
                    ConversionCase{"enum by name in any case", Colors(), "green", ConsoleValue(int{Green})},
                    ConversionCase{"enum by number", Colors(), "2", ConsoleValue(int{Blue})},
                    ConversionCase{"enum out of range", Colors(), "3", std::nullopt},
                    ConversionCase{"enum unknown name", Colors(), "Purple", std::nullopt},
                    ConversionCase{"quoted text as typed", P::Text("name"), "\"Anna K\"", ConsoleValue(std::string("\"Anna K\""))},
                    ConversionCase{"text with blanks", P::Text("name"), " a b ", ConsoleValue(std::string(" a b "))}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ConsoleParameterInfo, NamesTypeNameAndDeclaredDefault) {
    EXPECT_EQ(P::Int("amount").Info(), "int amount");
    EXPECT_EQ(P::Text("commandName", "").Info(), "string commandName = \"\"");
    EXPECT_EQ(Colors().Info(), "Color color");
}

}  // namespace
