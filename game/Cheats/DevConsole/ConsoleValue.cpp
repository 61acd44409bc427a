/*
 * Describes command parameters and turns typed text into typed values. A factory builds the
 * declaration, TypeName and Info put it into words, and Convert parses a field's text into the
 * variant alternative that belongs to the type. ConsoleArgs later reads that alternative by
 * position, so the type declared here must match the accessor a command uses. Text that doesn't
 * convert gives nullopt, never a default.
 */
#include "game/Cheats/DevConsole/ConsoleValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
    // tolower needs a value in the range of unsigned char, so a negative plain char from non-ASCII
    // text must not reach it.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A whole text as one number of type T, blanks around it and a leading plus allowed.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    std::string t = Trimmed(text);
    // from_chars accepts a leading minus but not a plus, so the plus is dropped first: " +5 " is
    // parsed as "5".
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    T value{};
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end check refuses leftovers: "12x" stops at the x and gives nullopt instead of 12. A
    // number too large for T fails through the error code.
    if (t.empty() || error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

}  // namespace

ConsoleParameterDecl ConsoleParameterDecl::Int(std::string name) {
    ConsoleParameterDecl p;
    p.type = ConsoleParameterType::Int;
    p.name = std::move(name);
    return p;
}

ConsoleParameterDecl ConsoleParameterDecl::Float(std::string name) {
    // Int serves only to set the name; the type is replaced right after.
    ConsoleParameterDecl p = Int(std::move(name));
    p.type = ConsoleParameterType::Float;
    return p;
}

ConsoleParameterDecl ConsoleParameterDecl::Bool(std::string name) {
    ConsoleParameterDecl p = Int(std::move(name));
    p.type = ConsoleParameterType::Bool;
    return p;
}

ConsoleParameterDecl ConsoleParameterDecl::Text(std::string name, std::optional<std::string> defaultValue) {
    ConsoleParameterDecl p = Int(std::move(name));
    p.type = ConsoleParameterType::Text;
    // What counts is whether a default was passed, so an empty string passed by the caller is
    // still a declared default.
    if (defaultValue) p.defaultValue = *defaultValue;
    return p;
}

ConsoleParameterDecl ConsoleParameterDecl::Enum(std::string name, std::string typeName, std::vector<std::string> names) {
    ConsoleParameterDecl p = Int(std::move(name));
    p.type = ConsoleParameterType::Enum;
    p.enumTypeName = std::move(typeName);
    p.enumNames = std::move(names);
    return p;
}

std::string ConsoleParameterDecl::TypeName() const {
    switch (type) {
        case ConsoleParameterType::Int: return "int";
        case ConsoleParameterType::Float: return "float";
        case ConsoleParameterType::Bool: return "bool";
        case ConsoleParameterType::Text: return "string";
        case ConsoleParameterType::Enum: return enumTypeName;
    }
    return "";
}

std::string ConsoleParameterDecl::Info() const {
    std::string info = TypeName() + " " + name;
    if (!defaultValue) return info;
    if (const auto* text = std::get_if<std::string>(&*defaultValue)) return info + " = \"" + *text + "\"";
    if (const auto* number = std::get_if<int>(&*defaultValue)) return info + " = " + std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&*defaultValue)) return info + (*flag ? " = true" : " = false");
    // to_string prints six decimals, so a default of 1.5 reads " = 1.500000".
    return info + " = " + std::to_string(std::get<float>(*defaultValue));
}

ConsoleValue ConsoleParameterDecl::TypeDefault() const {
    switch (type) {
        case ConsoleParameterType::Float: return 0.0f;
        case ConsoleParameterType::Bool: return false;
        case ConsoleParameterType::Text: return std::string();
        // Int and Enum share this branch, so an enum without a declared default takes index 0, its
        // first name.
        default: return 0;
    }
}

std::optional<ConsoleValue> ConsoleParameterDecl::Convert(const std::string& text) const {
    switch (type) {
        case ConsoleParameterType::Int:
            if (auto v = ParseNumber<int>(text)) return *v;
            return std::nullopt;
        case ConsoleParameterType::Float:
            if (auto v = ParseNumber<float>(text)) return *v;
            return std::nullopt;
        case ConsoleParameterType::Bool: {
            std::string t = Lower(Trimmed(text));
            if (t == "true") return true;
            if (t == "false") return false;
            return std::nullopt;
        }
        // Text is passed on untouched, surrounding blanks included.
        case ConsoleParameterType::Text: return text;
        case ConsoleParameterType::Enum: {
            std::string t = Lower(Trimmed(text));
            // The result is the position in enumNames as an int, which ConsoleArgs::Int reads
            // back.
            for (size_t i = 0; i < enumNames.size(); ++i)
                if (Lower(enumNames[i]) == t) return static_cast<int>(i);
            // A number is tried only after the names and must be a valid position: with three
            // names, "2" is accepted and "3" is not.
            if (auto v = ParseNumber<int>(text); v && *v >= 0 && static_cast<size_t>(*v) < enumNames.size()) return *v;
            return std::nullopt;
        }
    }
    return std::nullopt;
}
