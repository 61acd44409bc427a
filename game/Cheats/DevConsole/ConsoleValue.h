#pragma once
// Console parameters: their declared type, name and default, and the conversion of typed text.
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class ConsoleParameterType { Int, Float, Bool, Text, Enum };

using ConsoleValue = std::variant<int, float, bool, std::string>;

class ConsoleParameterDecl {
public:
    ConsoleParameterType type = ConsoleParameterType::Int;
    std::string name;
    std::optional<ConsoleValue> defaultValue;  // the declared default, when there is one
    std::string enumTypeName;                  // Enum: the type's name and its value names in order
    std::vector<std::string> enumNames;

    static ConsoleParameterDecl Int(std::string name);
    static ConsoleParameterDecl Float(std::string name);
    static ConsoleParameterDecl Bool(std::string name);
    static ConsoleParameterDecl Text(std::string name, std::optional<std::string> defaultValue = std::nullopt);
    static ConsoleParameterDecl Enum(std::string name, std::string typeName, std::vector<std::string> names);

    std::string TypeName() const;  // "int", "float", "bool", "string" or the enum's name
    std::string Info() const;      // type, name and the declared default: "string commandName = """
    ConsoleValue TypeDefault() const;  // what an empty field gives without a declared default
    // The value typed text stands for; nullopt when the text does not convert. Numbers are read
    // culture-invariant with surrounding blanks allowed, bools as true/false in any case, enums
    // by name in any case or by number.
    std::optional<ConsoleValue> Convert(const std::string& text) const;
};

// The converted arguments of one run, read by position.
class ConsoleArgs {
public:
    explicit ConsoleArgs(std::vector<ConsoleValue> values) : values(std::move(values)) {}
    int Int(size_t i) const { return std::get<int>(values.at(i)); }  // also enums
    float Float(size_t i) const { return std::get<float>(values.at(i)); }
    bool Bool(size_t i) const { return std::get<bool>(values.at(i)); }
    const std::string& Text(size_t i) const { return std::get<std::string>(values.at(i)); }
    size_t Count() const { return values.size(); }

private:
    std::vector<ConsoleValue> values;
};
