#pragma once
// CompositeFormatter: fills "{index}" and "{index:specifier}" items of a format text with arguments;
// "{{" and "}}" are literal braces. Culture-invariant.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/Localization/FormatArg.h"

class CompositeFormatter {
public:
    // The formatted text, or nullopt with the reason in error (a missing argument, a stray brace,
    // an unusable specifier).
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                std::string* error = nullptr);
};
