#pragma once
// FormatArg: one argument of a composite format ("{0}", "{1:D2}"): an integer, a float, a double,
// a text or a bool, kept with its kind so that "D" applies to integers only and floats keep
// single-precision digits.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

class FormatArg {
public:
    struct Floating {
        double value = 0.0;
        bool single = false;  // a float: 7 significant digits in custom formats, shortest float text
    };
    using Value = std::variant<int64_t, Floating, std::string, bool>;

    FormatArg(bool value) : value(value) {}
    template <std::signed_integral T>
    FormatArg(T v) : value(static_cast<int64_t>(v)) {}
    template <std::unsigned_integral T>
    FormatArg(T v) : value(MakeUnsigned(static_cast<uint64_t>(v))) {}
    FormatArg(float v) : value(Floating{static_cast<double>(v), true}) {}
    FormatArg(double v) : value(Floating{v, false}) {}
    FormatArg(std::string v) : value(std::move(v)) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}
    FormatArg(const char* v) : value(std::string(v ? v : "")) {}

    const Value& Get() const { return value; }

private:
    static Value MakeUnsigned(uint64_t v) {
        if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(v);
        return std::to_string(v);
    }
    Value value;
};
