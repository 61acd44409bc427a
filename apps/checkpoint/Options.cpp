#include "Options.h"

#include <charconv>
#include <string_view>

#include "engine/Core/Clock.h"

namespace {

// Succeeds only when the whole text is one number: "12x" stops at the 'x', so end is not the end
// of the text and the result is false. from_chars skips no leading blanks, takes no '+', and
// reports a value too large for T through ec.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WIDTHxHEIGHT", each side a whole number within the window limits.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    // Splits at the first 'x', lower case only. "1920x1080" gives "1920" and "1080"; "1x2x3"
    // leaves "2x3" for the height, which ParseNumber refuses, and "x720" leaves an empty width,
    // refused as well.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < MinWindowSide || w > MaxWindowSide || h < MinWindowSide || h > MaxWindowSide) return false;
    // Written only after both sides have passed, so a failure never leaves a new width beside an
    // old height.
    width = w;
    height = h;
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: checkpoint [options]\n"
           "  --headless           run without a window (fixed 1/60 s steps, scripted input)\n"
           "  --window WxH         window size, e.g. 1920x1080 (default 1280x720); the window can be resized\n"
           "  --frames N           stop after N frames\n"
           "  --data-dir DIR       persistent data folder, created if missing\n"
           "                       (default: the per-user data folder; headless: ./checkpoint-data)\n"
           "  --content-dir DIR    content folder (default: the installed content beside the program,\n"
           "                       else the source tree's content/)\n"
           "  --seed S             seed the global random generator\n"
           "  --time ISO-8601      fix the wall clock, e.g. 2026-12-26T10:00:00Z; it then moves with game time\n"
           "  --script FILE        run an automation script\n"
           "  --screenshot PNG     save a screenshot of the last frame\n"
           "  --skip-tutorial      start as after the tutorial (development builds only)\n"
           "  --help               show this text\n"
           "\n"
           "Script: one command a line; '#' starts a comment, blank lines are ignored.\n"
           "  wait FRAMES               let FRAMES frames run\n"
           "  tap X Y                   press and release at screen pixel X Y (origin bottom left; 2 frames)\n"
           "  drag X1 Y1 X2 Y2 FRAMES   press, move over FRAMES frames, release (FRAMES + 2 frames)\n"
           "  click OBJECT              press the button on the active object of that name\n"
           "  key NAME                  hold a key for one frame (SDL's key name, lower case: a, 1, `, tab, escape)\n"
           "  type OBJECT TEXT...       put TEXT in the text field on (or under) the active object of that name\n"
           "  pause 0|1                 the app goes to (1) or comes back from (0) the background (1 frame)\n"
           "  focus 0|1                 focus gained (1) or lost (0) (1 frame)\n"
           "  screenshot FILE           save a screenshot\n"
           "  dump FILE                 write the view stack, top view, save record and the last\n"
           "                            drawn frame's draw calls and triangles as JSON\n"
           "  quit                      end the program\n"
           "When the script ends without quit, the program ends too, unless --frames is given: then it\n"
           "runs until that many frames. A bad script, an unknown command, an unknown key name or a click\n"
           "on an object that cannot be pressed ends the program with status 2.\n";
}

// Starts at 1 because argv[0] is the program's name. After Error the record may already hold the
// options read before the bad one, so the caller should not go on with it.
ParseResult ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves the loop's own i forward, so the value is not read again as an option. The next
        // word is taken as it stands, even with leading dashes: "--frames -5" gets to the range
        // check and its message.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Returns at once, so arguments after --help are not looked at, while a mistake before
            // it is still reported.
            options.help = true;
            return ParseResult::Help;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--skip-tutorial") {
            options.skipTutorial = true;
        } else if (arg == "--window") {
            if (!value(v)) return ParseResult::Error;
            if (!ParseWindowSize(v, options.windowWidth, options.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT such as 1280x720, each side from " + std::to_string(MinWindowSide) +
                        " to " + std::to_string(MaxWindowSide) + "; got '" + std::string(v) + "'";
                return ParseResult::Error;
            }
            // The size alone cannot show that --window was given, since 1280x720 may be typed out
            // too; the check after the loop needs this flag.
            options.windowSet = true;
        } else if (arg == "--frames") {
            if (!value(v)) return ParseResult::Error;
            int64_t n = 0;
            // The signed type lets "-5" parse, hence the separate test. 0 is accepted and makes
            // the main loop run no frame.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, 0 or more; got '" + std::string(v) + "'";
                return ParseResult::Error;
            }
            options.frames = n;
        } else if (arg == "--seed") {
            if (!value(v)) return ParseResult::Error;
            // The unsigned 32-bit type does the range check: from_chars refuses a minus sign and
            // anything above 4294967295. As the field is optional, seed 0 stays distinct from no
            // seed.
            uint32_t s = 0;
            if (!ParseNumber(v, s)) {
                error = "--seed needs a whole number from 0 to 4294967295; got '" + std::string(v) + "'";
                return ParseResult::Error;
            }
            options.seed = s;
        } else if (arg == "--time") {
            if (!value(v)) return ParseResult::Error;
            auto ticks = engine::Clock::ParseIso8601(v);
            if (!ticks) {
                error = "--time needs an ISO-8601 UTC time such as 2026-12-26T10:00:00Z; got '" + std::string(v) + "'";
                return ParseResult::Error;
            }
            options.fixedTime = *ticks;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot" || arg == "--content-dir") {
            if (!value(v)) return ParseResult::Error;
            // An empty string in these fields means "not given", so an empty value would otherwise
            // be taken for the default without a word.
            if (v.empty()) {
                error = std::string(arg) + " needs a non-empty value";
                return ParseResult::Error;
            }
            // Picks the field to write by option name. contentDir is the last arm without a test
            // of its own, so a name added to the condition above needs an arm here or its value
            // lands in contentDir.
            std::string& target = arg == "--data-dir"     ? options.dataDir
                                  : arg == "--script"     ? options.scriptPath
                                  : arg == "--screenshot" ? options.screenshotPath
                                                          : options.contentDir;
            target = std::string(v);
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return ParseResult::Error;
        }
    }
    // Done after the loop so that "--headless --window 800x600" and the reverse order are both
    // caught.
    if (options.headless && options.windowSet) {
        error = "--window and --headless exclude each other: a headless run has no window";
        return ParseResult::Error;
    }
    return ParseResult::Ok;
}
