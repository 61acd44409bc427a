#include "ScriptKeys.h"

#include <algorithm>

const std::vector<std::string>& ScriptKeys::Names() {
    // SDL2's key and scancode names, lower case, those without a space.
    static const std::vector<std::string> names = {
        "#", "'", ",", "-", ".", "/", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ";", "=", "[", "\\", "]",
        "`", "a", "again", "alterase", "app1", "app2", "application", "audiofastforward", "audiomute",
        "audionext", "audioplay", "audioprev", "audiorewind", "audiostop", "b", "backspace", "brightnessdown",
        "brightnessup", "c", "calculator", "call", "cancel", "capslock", "clear", "computer", "copy", "crsel",
        "currencysubunit", "currencyunit", "cut", "d", "decimalseparator", "delete", "displayswitch", "down", "e",
        "eject", "end", "endcall", "escape", "execute", "exsel", "f", "f1", "f10", "f11", "f12", "f13", "f14",
        "f15", "f16", "f17", "f18", "f19", "f2", "f20", "f21", "f22", "f23", "f24", "f3", "f4", "f5", "f6", "f7",
        "f8", "f9", "find", "g", "h", "help", "home", "i", "insert", "j", "k", "kbdillumdown", "kbdillumtoggle",
        "kbdillumup", "l", "left", "m", "mail", "mediaselect", "menu", "modeswitch", "mute", "n", "numlock", "o",
        "oper", "out", "p", "pagedown", "pageup", "paste", "pause", "power", "printscreen", "prior", "q", "r",
        "return", "right", "s", "scrolllock", "select", "separator", "sleep", "softleft", "softright", "space",
        "stop", "sysreq", "t", "tab", "thousandsseparator", "u", "undo", "up", "v", "volumedown", "volumeup", "w",
        "www", "x", "y", "z",
    };
    return names;
}

bool ScriptKeys::IsKnown(const std::string& name) { return std::binary_search(Names().begin(), Names().end(), name); }
