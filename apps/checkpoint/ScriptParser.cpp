#include "ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "ScriptKeys.h"

namespace {

std::string Where(const ScriptCommand& c) { return "script line " + std::to_string(c.line) + ": "; }

// Checks one command's arguments; returns an empty string when it is well formed.
std::string Check(const ScriptCommand& c) {
    auto count = [&](size_t n) -> std::string {
        if (c.args.size() == n) return "";
        return "'" + c.name + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", got " +
               std::to_string(c.args.size());
    };
    auto coordinates = [&](size_t n) -> std::string {
        for (size_t i = 0; i < n; ++i) {
            float f = 0;
            if (!ScriptParser::Number(c.args[i], f))
                return "'" + c.name + "' needs numbers from -100000 to 100000, got '" + c.args[i] + "'";
        }
        return "";
    };
    auto frames = [&](const std::string& a, long long low, long long high) -> std::string {
        long long n = 0;
        if (!ScriptParser::Whole(a, n) || n < low || n > high)
            return "'" + c.name + "' needs a whole number of frames from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", got '" + a + "'";
        return "";
    };
    if (c.name == "wait") {
        if (auto e = count(1); !e.empty()) return e;
        return frames(c.args[0], 0, ScriptParser::MaxWaitFrames);
    }
    if (c.name == "tap") {
        if (auto e = count(2); !e.empty()) return e;
        return coordinates(2);
    }
    if (c.name == "drag") {
        if (auto e = count(5); !e.empty()) return e;
        if (auto e = coordinates(4); !e.empty()) return e;
        return frames(c.args[4], 1, ScriptParser::MaxDragFrames);
    }
    if (c.name == "key") {
        if (auto e = count(1); !e.empty()) return e;
        if (!ScriptKeys::IsKnown(c.args[0])) return "unknown key '" + c.args[0] + "' (SDL's key names, lower case)";
        return "";
    }
    if (c.name == "click" || c.name == "screenshot" || c.name == "dump") return count(1);
    if (c.name == "pause" || c.name == "focus") {
        if (auto e = count(1); !e.empty()) return e;
        if (c.args[0] != "0" && c.args[0] != "1") return "'" + c.name + "' takes 0 or 1, got '" + c.args[0] + "'";
        return "";
    }
    if (c.name == "type") {
        if (c.args.size() >= 2) return "";
        return "'type' takes an object name and the text to type, got " + std::to_string(c.args.size()) + " argument" +
               (c.args.size() == 1 ? "" : "s");
    }
    if (c.name == "quit") return count(0);
    return "unknown command '" + c.name + "'";
}

}  // namespace

// from_chars also reads "inf" and "nan", which isfinite turns away. out can be changed even when
// the result is false: "200000" is stored, then refused for its size. Use it only after true.
bool ScriptParser::Number(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) &&
           std::fabs(out) <= MaxCoordinate;
}

// Checks the form and that the value fits long long; limits such as the highest frame count are up
// to the caller.
bool ScriptParser::Whole(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<std::vector<ScriptCommand>> ScriptParser::Parse(std::string_view text, std::string& error) {
    if (text.size() > MaxScriptBytes) {
        error = "the script is larger than " + std::to_string(MaxScriptBytes) + " bytes";
        return std::nullopt;
    }
    // Left in place, the mark would become part of the first command's name and make it unknown.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark from some editors
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Then end is npos, and end + 1 would wrap to 0, remove
        // nothing and keep the loop going for ever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNumber;
        if (line.size() > MaxLineBytes) {
            error = "script line " + std::to_string(lineNumber) + ": longer than " + std::to_string(MaxLineBytes) +
                    " bytes";
            return std::nullopt;
        }
        // Cuts at the first '#' wherever it stands, so the text of a type command cannot contain
        // one.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Splitting at white space also drops the '\r' of files with Windows line ends.
        std::istringstream words{std::string(line)};
        ScriptCommand c;
        c.line = lineNumber;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        if (auto problem = Check(c); !problem.empty()) {
            error = Where(c) + problem;
            return std::nullopt;
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

std::optional<std::vector<ScriptCommand>> ScriptParser::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script file '" + path + "'";
        return std::nullopt;
    }
    // One byte past the limit tells a script that is too large from one that just fits.
    std::string text(MaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case; only
    // the bad bit means a read error. gcount then gives the true length.
    if (in.bad()) {
        error = "cannot read script file '" + path + "'";
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    auto commands = Parse(text, error);
    if (!commands) error = path + ": " + error;
    return commands;
}
