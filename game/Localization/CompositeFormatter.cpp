/*
 * Walks the format text once, copying plain characters and handing each item to AppendItem, which
 * parses it, picks the argument and has FormatOne turn it into text. All of them share one cursor,
 * pos, and one output string. The first failure ends the walk: Fail stores the reason and the
 * partial output is dropped.
 */
#include "game/Localization/CompositeFormatter.h"

#include <type_traits>

#include "game/Localization/NumberFormat.h"

namespace {

// Returns false so that a parser can report and leave in one statement; callers that pass no error
// pointer lose only the message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// A text and a bool ignore the specifier, as they have no number form.
std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view specifier) {
    // The branches are chosen at compile time for each kind the variant holds, so a new kind would
    // fall into the last one and must convert to a string there.
    return std::visit(
        [specifier](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int64_t>) {
                return NumberFormat::Integer(value, specifier);
            } else if constexpr (std::is_same_v<T, FormatArg::Floating>) {
                return NumberFormat::Floating(value.value, value.single, specifier);
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string(value ? "True" : "False");
            } else {
                return value;
            }
        },
        arg.Get());
}

// Parses one item after its '{' at pos; on success pos is past its '}'.
bool AppendItem(std::string_view format, size_t& pos, std::span<const FormatArg> args, std::string& out,
                std::string* error) {
    size_t i = pos;
    // An item needs at least one digit, so "{}" and "{name}" fail here. The message uses pos - 1
    // to point at the brace itself.
    if (i >= format.size() || format[i] < '0' || format[i] > '9')
        return Fail(error, "item without an argument number at position " + std::to_string(pos - 1));
    size_t index = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        index = index * 10 + static_cast<size_t>(format[i] - '0');
        // Checked after each digit, so index stays far below the range of size_t however long the
        // digit run is.
        if (index > 1'000'000) return Fail(error, "argument number too large");
        ++i;
    }
    while (i < format.size() && format[i] == ' ') ++i;
    std::string_view specifier;
    if (i < format.size() && format[i] == ':') {
        // The specifier runs to the first '}', so it cannot contain one, not even inside quotes.
        // For "{1:D2}" the specifier is "D2" and i ends on the brace.
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return Fail(error, "item {" + std::to_string(index) + " is not closed");
        specifier = format.substr(i + 1, close - i - 1);
        i = close;
    }
    // Also rejects anything else after the number, such as the comma in "{0,5}".
    if (i >= format.size() || format[i] != '}')
        return Fail(error, "item {" + std::to_string(index) + " is not closed");
    if (index >= args.size())
        return Fail(error, "item {" + std::to_string(index) + "} names a missing argument (" +
                               std::to_string(args.size()) + " given)");
    auto text = FormatOne(args[index], specifier);
    // An empty result means NumberFormat refused the specifier, for example a D on a floating
    // value.
    if (!text) return Fail(error, "item {" + std::to_string(index) + ":" + std::string(specifier) + "} has an unusable format");
    out += *text;
    pos = i + 1;
    return true;
}

}  // namespace

std::optional<std::string> CompositeFormatter::TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                         std::string* error) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '{') {
            // The doubled brace must be tested before an item is parsed, or "{{0}}" would be read
            // as an item; it gives "{0}".
            if (pos + 1 < format.size() && format[pos + 1] == '{') {
                out += '{';
                pos += 2;
                continue;
            }
            ++pos;
            if (!AppendItem(format, pos, args, out, error)) return std::nullopt;
        } else if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            Fail(error, "a single '}' at position " + std::to_string(pos));
            return std::nullopt;
        } else {
            out += c;
            ++pos;
        }
    }
    return out;
}
